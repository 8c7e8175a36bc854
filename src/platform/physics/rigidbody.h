#pragma once

#include "platform/scene/scene_object.h"

namespace Platform {

/// Flags: the world axes along and about which the simulation may not move a body.
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1U << 0,
    FreezePositionY = 1U << 1,
    FreezePositionZ = 1U << 2,
    FreezeRotationX = 1U << 3,
    FreezeRotationY = 1U << 4,
    FreezeRotationZ = 1U << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}

constexpr RigidbodyConstraints operator~(RigidbodyConstraints flags) {
    return static_cast<RigidbodyConstraints>(~static_cast<unsigned>(flags)) & RigidbodyConstraints::FreezeAll;
}

/// Makes the colliders on and below an object one body, which falls, is blocked by solid colliders and
/// sets off triggers. It turns about the object's origin. The fields may be changed at any time.
class Rigidbody : public Component {
public:
    bool isKinematic = false;  ///< Moved only by the game: it pushes others, and nothing stops it.
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    Vec3 velocity;         ///< Units a second.
    Vec3 angularVelocity;  ///< Radians a second, about the world's axes.

    /// Puts the body there now. Unless it is kinematic, the next physics step pushes it back out of
    /// anything solid, so move it by less than its own radius at a time.
    void MovePosition(Vec3 position) { GetTransform().SetPosition(position); }
    void MoveRotation(Quat rotation) { GetTransform().SetRotation(rotation); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
