#pragma once

#include "framework/events/game_event.h"
#include "framework/prelude.h"

namespace Game::Scripts::Play {

/// Channels for a scene to raise and answer; the player raises none of them itself.
struct PlayerEvents {
    using Channel = Ref<OvridGame::EventBroadcastSystem::Events::GameEvent>;

    Channel onPlayerDead;
    Channel onPlayerAttack;
    Channel onPlayerTakeDamage;
};

/// The runner: glides after its steering target, tilts with the finger, feels obstacles and wins the level
/// at the finish. Its first child is the model. With a `ThirdPersonMovement` beside it, it leaves the
/// moving to that.
class Player : public Component {
public:
    PlayerEvents playerEvents;
    float rotationSpeed = 0.0f;  ///< Of the tilt: the share of the way covered in a second.
    float HP = 0.0f;
    float rotationAngle = 20.0f;      ///< The full tilt, about the vertical axis.
    bool ignoreTranslate = false;     ///< When set, it neither tilts nor moves.
    Ref<Transform> relativeFollower;  ///< The steering target, under the same parent.

    void LevelFinish();

    // One frame's steps.
    void RotateCharacter();
    void FollowRelativeFollower();

private:
    void OnStart() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void TiltTowards(Quat goal, float rate);
    void Straighten();

    Ref<Transform> _childCharacterModel;
    float _lastDeltaPos = 0.0f;
    Vec3 _velocity;
    bool _isThirdPersonMovement = false;
};

}  // namespace Game::Scripts::Play
