/*
 * Casts a line from the object down to `groundHeight` after each update and lays the mark on the
 * first hit, or on the ground point if there is none.
 */
#include "content/table/aim_marker.h"

#include "platform/graphics/camera.h"
#include "platform/physics/physics.h"

namespace Content {

void AimMarker::LateUpdate() {
    constexpr float Clearance = 0.04f;
    const Vec3 from = GetTransform().Position();
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera, or out of its view, the mark simply stays where it was.
    if (!camera || !camera->IsInView({from, Vec3(1.0f)})) return;

    const RaycastHit ground{.point = {from.x, groundHeight, from.z}, .normal = Axis::Up};
    const RaycastHit hit = Physics::Linecast(from, ground.point, layers).value_or(ground);
    // The small lift along the normal keeps the mark from flickering against the surface it lies
    // on.
    mark->SetPosition(hit.point + hit.normal * Clearance);
    mark->SetRotation(Quat(Axis::Up, hit.normal));
}

}  // namespace Content
