/*
 * Steers the runner while the level runs, unless a `ThirdPersonMovement` shares its object. Each
 * frame first tilts the child model by the first touch, then glides this object towards the
 * steering target. Trigger contacts are answered in either case: an obstacle shakes the camera and
 * gives haptic feedback, and the finish starts the level's success.
 */
#include "runner/player.h"

#include <cmath>

#include "framework/settings/game_settings.h"
#include "framework/utilities/universal_input.h"
#include "game/levels/level_manager.h"
#include "platform/physics/collider.h"
#include "platform/time/time.h"
#include "runner/level_gate.h"
#include "runner/tags.h"
#include "runner/third_person_movement.h"
#include "services/camrig_shake.h"
#include "services/feedback_manager.h"
#include "services/input_manager.h"

namespace Game::Scripts::Play {
namespace {

namespace UniversalInput = OvridGame::Utilities::UniversalInput;
using namespace OvridGame::Managers;
using OvridGame::Levels::LevelManager;

constexpr float StraighteningShare = 0.2f;  ///< Of the tilting speed.
// Compared with the dot product of two unit quaternions, which is 1 for the same rotation. This
// value is about 0.16 degrees away from it.
constexpr float StraightEnough = 0.999999f;
constexpr float StillFingerPixels = 0.1f;

}  // namespace

void Player::OnStart() {
    _childCharacterModel = GetTransform().Child(0);
    // Looked up once, so a movement component added later is not noticed.
    _isThirdPersonMovement = static_cast<bool>(Owner().Get<ThirdPerson::ThirdPersonMovement>());
    if (!_isThirdPersonMovement) InputManager::Instance().SetJoystickActive(false);
}

void Player::Update() {
    if (_isThirdPersonMovement || !IsLevelRunning()) return;
    RotateCharacter();
    FollowRelativeFollower();
}

void Player::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.Owner().tag;
    if (tag == Tags::Obstacle) {
        CamrigShake::Instance().ShakeCamera(5.0f, 5.0f, 0.1f);
        FeedbackManager::Instance().GenerateHaptic(HapticType::Warning);
    } else if (tag == Tags::Finish && !LevelManager::Instance().CurrentLevel()->IsFinished()) {
        // Reached only while the level is unfinished, so touching the finish after that does not
        // win it again.
        LevelFinish();
    }
}

void Player::LevelFinish() {
    LevelManager::Instance().StartCurrentLevelBeforeSuccess();
}

void Player::RotateCharacter() {
    if (ignoreTranslate) return;
    if (UniversalInput::touchCount() == 0) {
        if (glm::dot(_childCharacterModel->LocalRotation(), Quat()) <= StraightEnough) Straighten();
        return;
    }

    const Touch touch = UniversalInput::GetTouch(0);
    const float sideways = touch.deltaPosition.x;
    if (touch.phase == TouchPhase::Moved) {
        // Only the sign of the movement counts: with an angle of 20, -3 pixels and -30 pixels both
        // aim at -20 degrees.
        TiltTowards(AngleAxis(sideways < 0.0f ? -rotationAngle : rotationAngle, Axis::Up), rotationSpeed);
    } else if (touch.phase == TouchPhase::Stationary) {
        // Compares with the reading of the previous stationary frame, since moving frames do not
        // store theirs.
        if (std::abs(_lastDeltaPos - sideways) < StillFingerPixels) Straighten();
        _lastDeltaPos = sideways;
    }
}

void Player::FollowRelativeFollower() {
    if (ignoreTranslate) return;
    Transform& transform = GetTransform();
    // `_velocity` is a member because the smoothing carries it from one frame to the next.
    transform.SetLocalPosition(SmoothDamp(transform.LocalPosition(), relativeFollower->LocalPosition(),
                                          _velocity, Settings::GameSettings::Current()->playerFollowDelay,
                                          Time::Delta()));
}

// Covers a share of the way that is left: a rate of 5 over a frame of 0.02 seconds turns the model
// a tenth of the way to the goal.
void Player::TiltTowards(Quat goal, float rate) {
    _childCharacterModel->SetLocalRotation(
        Nlerp(_childCharacterModel->LocalRotation(), goal, rate * Time::Delta()));
}

void Player::Straighten() {
    TiltTowards(Quat(), rotationSpeed * StraighteningShare);
}

}  // namespace Game::Scripts::Play
