#include "platform/physics/touch_drag.h"

#include <utility>

#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"

namespace Platform {
namespace {

/// A body whose origin is just off the screen can still be fetched back.
constexpr float ViewMargin = 1.0f;

/// None for a ray that passes above the plane's horizon.
std::optional<Vec3> PointOnPlane(const Ray& ray, Vec3 planePoint, Vec3 normal) {
    const float approach = glm::dot(ray.direction, normal);
    const float gap = glm::dot(planePoint - ray.origin, normal);
    if (approach * gap <= 0.0f) return std::nullopt;
    return ray.PointAt(gap / approach);
}

}  // namespace

// Late, so that whoever decides if this press may drag has had their say.
void TouchDrag::LateUpdate() {
    const ButtonState button = Input::MouseButton(0);
    const Vec2 pointer = Input::MousePosition();
    if (button.pressed) {
        const Ref<Camera> camera = Camera::Main();
        const Bounds surroundings{GetTransform().Position(), Vec3(ViewMargin)};
        if (camera && camera->IsInView(surroundings)) _lastPointer = pointer;
    } else if (_lastPointer && *_lastPointer != pointer) {
        Slide(*std::exchange(_lastPointer, pointer), pointer);
    }
    if (!button.held) _lastPointer.reset();
}

void TouchDrag::Slide(Vec2 from, Vec2 to) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    const auto start = PointOnPlane(camera->ScreenPointToRay(from), position, planeNormal);
    const auto end = PointOnPlane(camera->ScreenPointToRay(to), position, planeNormal);
    if (!start || !end) return;

    const Ref<Transform> parent = transform.Parent();
    const Vec3 wanted = position + *end - *start;
    const Vec3 local =
        glm::clamp(parent ? parent->InverseTransformPoint(wanted) : wanted, minPosition, maxPosition);
    Owner().Get<Rigidbody>()->MovePosition(parent ? parent->TransformPoint(local) : local);
}

}  // namespace Platform
