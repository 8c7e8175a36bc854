/*
 * Maps game events to kinds of haptic, all of which end in the one `GenerateHaptic` that tests the
 * player's switch and then the interval. The kinds share `_lastHapticTime`, so a light hit can
 * swallow the kill that follows it within 0.1 s. Continuous haptics and the click sound do not
 * pass through that interval.
 */
#include "services/feedback_manager.h"

#include "framework/utilities/once_per_interval.h"
#include "services/persist_manager.h"
#include "services/sound_manager.h"

namespace OvridGame::Managers {

void FeedbackManager::OnLevelSuccess() {
    GenerateHaptic(HapticKind::Success);
}

void FeedbackManager::OnLevelFail() {
    GenerateHaptic(HapticKind::Failure);
}

void FeedbackManager::OnEnemyTakeDamage() {
    GenerateHaptic(HapticKind::LightImpact);
}

void FeedbackManager::OnEnemyKill() {
    GenerateHaptic(HapticKind::MediumImpact);
}

void FeedbackManager::OnPlayerTakeDamage() {
    GenerateHaptic(HapticKind::MediumImpact);
}

void FeedbackManager::OnClick() {
    GenerateHaptic(HapticKind::MediumImpact);
}

void FeedbackManager::Sell() {
    GenerateHaptic(HapticKind::SoftImpact);
}

void FeedbackManager::GenerateHaptic(HapticKind type) {
    if (!PersistManager::Instance().HapticsEnabled()) return;
    // Tested after the switch, so a request made with haptics off does not use up the interval.
    if (!Utilities::OncePerInterval(_lastHapticTime, _hapticDelay)) return;
    Haptics::Play(type, isRegularVibrateDefault);
}

void FeedbackManager::GenerateHaptic(HapticType type) {
    // Converts by number, so both enums must keep the same order.
    GenerateHaptic(static_cast<HapticKind>(type));
}

void FeedbackManager::PlaySound() {
    if (PersistManager::Instance().SoundsEnabled()) SoundManager::Instance().PlaySound("click");
}

void FeedbackManager::SyringeContinuesHaptic(float duration) {
    constexpr float Intensity = 0.2f;
    constexpr float Sharpness = 0.1f;
    if (PersistManager::Instance().HapticsEnabled()) Haptics::PlayContinuous(Intensity, Sharpness, duration);
}

void FeedbackManager::StopContinuesHaptic() {
    Haptics::StopContinuous();
}

}  // namespace OvridGame::Managers
