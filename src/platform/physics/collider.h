#pragma once

#include <span>

#include "platform/scene/scene_object.h"

namespace Platform {

class CollisionShape;

/// Gives an object a shape for rays and contacts. It follows the transform, scale included, and belongs
/// to the `Rigidbody` on its object or the nearest ancestor. Scaled to nothing, it touches nothing.
///
/// Contacts need a body on at least one side, and collisions one that is not kinematic. The calls go to
/// the collider's object and to its body's. A collider that is switched off leaves its triggers at the
/// next physics step; one that is destroyed goes with no exit call.
///
/// Set the fields before the first step or ray after it is enabled.
class Collider : public Component {
public:
    bool isTrigger = false;  ///< Reports what overlaps it instead of blocking it.
    Vec3 center;             ///< Of the shape, in the object's space.

private:
    friend class ColliderProxy;

    void OnEnable() final;
    void OnDisable() final;

    virtual void Describe(CollisionShape& shape) const = 0;
};

struct ContactPoint {
    Vec3 point;
};

/// Two solid colliders that have just met. Good only during the call.
struct Collision {
    Collider& collider;  ///< The other one.
    std::span<const ContactPoint> contacts;
};

}  // namespace Platform
