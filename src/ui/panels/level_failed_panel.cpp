/*
 * Forwards the retry tap to the listener, which decides what follows, and shows the text it is
 * given.
 */
#include "ui/panels/level_failed_panel.h"

#include "platform/ui/text.h"

namespace Game::Scripts::UI {

void LevelFailedPanel::TryAgainButtonTapped() {
    listener->LevelFailedPanelTryAgainButtonTapped(*this);
}

void LevelFailedPanel::UpdateLevelText(std::string_view _levelText) {
    levelText->SetText(_levelText);
}

}  // namespace Game::Scripts::UI
