/*
 * Applies the player's haptics switch to a feedback sequence just before playing it.
 */
#include "services/tactra_extensions.h"

#include "platform/audio/feedback_sequence.h"
#include "services/persist_manager.h"

namespace OvridGame::Managers::TactraExtensions {

void PlayFeedbacksHapticEnabled(FeedbackSequence& feedbacks) {
    const bool isOn = PersistManager::Instance().HapticsEnabled();
    for (const Ref<FeedbackStep>& step : feedbacks.steps) {
        // Set both ways, so that a step switched off by an earlier call comes back when haptics
        // are on again.
        if (const auto haptic = step->Owner().Get<HapticStep>()) haptic->SetEnabled(isOn);
    }
    feedbacks.Play();
}

}  // namespace OvridGame::Managers::TactraExtensions
