#pragma once

#include <optional>

#include "platform/math/ray.h"
#include "platform/physics/collider.h"
#include "platform/scene/layers.h"

namespace Platform {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
};

/// Casts see every enabled collider, triggers too, where it is at this very moment. They pass through a
/// box, sphere or capsule that they start inside.
namespace Physics {

inline const Vec3 Gravity{0.0f, -9.81f, 0.0f};

/// The nearest hit within `maxDistance`, which must be finite. The direction may have any length.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = Layers::All);

/// The hit nearest to `start` on the way to `end`.
std::optional<RaycastHit> Linecast(Vec3 start, Vec3 end, LayerMask layers = Layers::All);

}  // namespace Physics
}  // namespace Platform
