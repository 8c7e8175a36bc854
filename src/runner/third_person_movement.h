#pragma once

#include "framework/prelude.h"

namespace Platform {
class Animator;
class Rigidbody;
}  // namespace Platform

namespace Game::Scripts::Play::ThirdPerson {

/// Walks a character over the ground with the on-screen joystick: right is world x and up is world z,
/// wherever the camera looks, and any tilt gives full speed.
class ThirdPersonMovement : public Component {
public:
    enum class MovementType {
        Rigidbody,  ///< Moves the body on this object, on physics steps.
        Translate,  ///< Moves the transform, every frame.
    };

    // These two are replaced at the start by those of `GameSettings`.
    float forwardSpeed = 5.0f;      ///< Units a second.
    float maxDegreeDelta = 720.0f;  ///< The fastest turn, in degrees a second.

    float distanceToGround = 1.1f;  ///< How far below its origin the character looks for ground.
    MovementType movementType = MovementType::Rigidbody;
    Ref<Animator> animator;  ///< Is given "VelocityZ" and "VelocityX": the walk in the character's own axes.

    bool IsGrounded() const;
    /// On the ground plane.
    static Vec3 GetJoystickInput();

    /// One step of walking, and the three pieces it is made of.
    void MoveAndRotate();
    void MoveWith(Vec3 input);
    void RotateWith(Vec3 input);
    void AnimateCharacterWith(Vec3 input);

private:
    void OnStart() override;
    void FixedUpdate() override;
    void Update() override;

    bool UsesBody() const { return movementType == MovementType::Rigidbody; }
    float StepSeconds() const;

    Ref<Rigidbody> _rigidbody;
    bool _hasReportedMissingBody = false;
};

}  // namespace Game::Scripts::Play::ThirdPerson
