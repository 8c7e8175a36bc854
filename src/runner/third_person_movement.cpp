/*
 * Walks the character by joystick, on physics steps or on frames. Both update callbacks test the
 * movement type, so just one of them does the work, and `StepSeconds` gives the matching step
 * length. A step moves and turns the character only when the stick is tilted and there is ground
 * below, but it feeds the animator either way.
 */
#include "runner/third_person_movement.h"

#include <utility>

#include "framework/settings/game_settings.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"
#include "platform/ui/joystick.h"
#include "services/input_manager.h"

namespace Game::Scripts::Play::ThirdPerson {
namespace {

using OvridGame::Managers::InputManager;

constexpr float BlendDampSeconds = 0.1f;

}  // namespace

void ThirdPersonMovement::OnStart() {
    const Settings::GameSettings& settings = *Settings::GameSettings::Current();
    forwardSpeed = settings.thirdPersonForwardSpeed;
    maxDegreeDelta = settings.thirdPersonMaxDegreeDelta;
    _rigidbody = Owner().Get<Rigidbody>();
    InputManager::Instance().SetJoystickActive(true);
}

void ThirdPersonMovement::FixedUpdate() {
    if (UsesBody()) MoveAndRotate();
}

void ThirdPersonMovement::Update() {
    if (!UsesBody()) MoveAndRotate();
}

bool ThirdPersonMovement::IsGrounded() const {
    // The ray starts at the object's origin, so the distance must exceed the origin's height above
    // the feet. With 1.1 and an origin 1 unit up, ground is found down to 0.1 below the feet.
    return Physics::Raycast({GetTransform().Position(), Axis::Down}, distanceToGround).has_value();
}

Vec3 ThirdPersonMovement::GetJoystickInput() {
    const Joystick& joystick = *InputManager::Instance().joystick;
    return {joystick.HorizontalAxis(), 0.0f, joystick.VerticalAxis()};
}

void ThirdPersonMovement::MoveAndRotate() {
    if (UsesBody() && !_rigidbody) {
        // `exchange` sets the flag and returns its old value, so the error is logged once and not
        // on every physics step.
        if (!std::exchange(_hasReportedMissingBody, true)) {
            Log::Error("{}: the movement type Rigidbody needs a Rigidbody on the same object", Name());
        }
        return;
    }

    const Vec3 input = GetJoystickInput();
    // A stick at rest gives no direction to normalize or to look along.
    if (glm::length(input) > 0.0f && IsGrounded()) {
        MoveWith(input);
        RotateWith(input);
    }
    AnimateCharacterWith(input);
}

void ThirdPersonMovement::MoveWith(Vec3 input) {
    // A tilt of (0.3, 0, 0.4) becomes (0.6, 0, 0.8), so at speed 5 a step of 0.02 seconds covers
    // 0.1 units.
    const Vec3 position = GetTransform().Position() + Normalized(input) * forwardSpeed * StepSeconds();
    if (UsesBody()) {
        _rigidbody->MovePosition(position);
    } else {
        GetTransform().SetPosition(position);
    }
}

void ThirdPersonMovement::RotateWith(Vec3 input) {
    // At 720 degrees a second, a step of 0.02 seconds turns at most 14.4 degrees, so turning right
    // round takes 13 steps.
    const Quat rotation =
        RotateTowards(GetTransform().Rotation(), LookRotation(input), maxDegreeDelta * StepSeconds());
    if (UsesBody()) {
        // Drops any spin the body has picked up, which would otherwise turn it beside the
        // joystick.
        _rigidbody->angularVelocity = {};
        _rigidbody->MoveRotation(rotation);
    } else {
        GetTransform().SetRotation(rotation);
    }
}

void ThirdPersonMovement::AnimateCharacterWith(Vec3 input) {
    const Transform& transform = GetTransform();
    // In the air the walk is zero, so both blend values settle back to 0 even while the stick is
    // held.
    const Vec3 walk = IsGrounded() ? Normalized(input) : Vec3();
    animator->SetFloat("VelocityZ", glm::dot(walk, transform.Forward()), BlendDampSeconds, Time::Delta());
    animator->SetFloat("VelocityX", glm::dot(walk, transform.Right()), BlendDampSeconds, Time::Delta());
}

float ThirdPersonMovement::StepSeconds() const {
    return UsesBody() ? Clock::PhysicsStep : Time::Delta();
}

}  // namespace Game::Scripts::Play::ThirdPerson
