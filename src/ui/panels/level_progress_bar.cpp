/*
 * Writes two neighbouring level numbers and moves the slider between them.
 */
#include "ui/panels/level_progress_bar.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Game::Scripts::UI {

void LevelProgressBar::UpdateLevelIndex(int displayingLevelIndex) {
    currentLevelIndexText->SetText(std::to_string(displayingLevelIndex));
    // Widened first, so adding 1 cannot overflow.
    nextLevelIndexText->SetText(std::to_string(std::int64_t{displayingLevelIndex} + 1));
}

void LevelProgressBar::UpdateProgressBar(float newProgress) {
    // The 0.05 that `MenuManager` sends on a level load becomes 0.06.
    slider->SetValue(std::clamp(newProgress, 0.06f, 0.94f));
}

}  // namespace Game::Scripts::UI
