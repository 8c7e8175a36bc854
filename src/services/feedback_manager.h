#pragma once

#include "framework/core/singleton.h"
#include "framework/prelude.h"
#include "platform/audio/haptics.h"

namespace OvridGame::Managers {

/// Numbered like the platform's `HapticKind`.
enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

/// Turns what happens in the game into haptics and the button click, as far as the player's switches allow.
class FeedbackManager : public Utilities::Singleton<FeedbackManager> {
public:
    bool isRegularVibrateDefault = true;  ///< A device with no haptic engine gives a plain vibration.

    void OnLevelSuccess();
    void OnLevelFail();
    void OnEnemyTakeDamage();
    void OnEnemyKill();
    void OnPlayerTakeDamage();
    void OnClick();
    void Sell();

    /// At most one in 0.1 s of game time: a request that comes sooner is dropped.
    void GenerateHaptic(HapticKind type);
    void GenerateHaptic(HapticType type);

    /// The click of a button.
    void PlaySound();

    void SyringeContinuesHaptic(float duration);
    /// Whatever the switch says.
    void StopContinuesHaptic();

private:
    float _lastHapticTime = 0.0f;
    float _hapticDelay = 0.1f;
};

}  // namespace OvridGame::Managers
