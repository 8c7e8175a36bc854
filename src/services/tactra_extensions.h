#pragma once

namespace Platform {
class FeedbackSequence;
}

namespace OvridGame::Managers::TactraExtensions {

/// Plays the sequence with its haptic steps switched on or off as the player has chosen.
void PlayFeedbacksHapticEnabled(Platform::FeedbackSequence& feedbacks);

}  // namespace OvridGame::Managers::TactraExtensions
