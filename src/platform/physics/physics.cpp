/*
 * Answers rays as line segments: a direction of length 2 with distance 5 still reaches 5 units,
 * and a negative distance counts as 0.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"

namespace Platform::Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return Linecast(ray.origin, ray.origin + Normalized(ray.direction) * std::max(maxDistance, 0.0f), layers);
}

std::optional<RaycastHit> Linecast(Vec3 start, Vec3 end, LayerMask layers) {
    return Services::Get<PhysicsWorld>().Cast(start, end, layers);
}

}  // namespace Platform::Physics
