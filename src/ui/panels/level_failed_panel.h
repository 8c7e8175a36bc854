/*
 * Declares the screen for a failed level, with one button and one text.
 */
#pragma once

#include <string_view>

#include "ui/panels/panel.h"
#include "ui/panels/panel_listeners.h"

namespace Platform {
class Text;
}

namespace Game::Scripts::UI {

class LevelFailedPanel : public Panel {
public:
    // Set by `MenuManager::OnStart`; needed before a tap.
    Ref<ILevelFailedPanel> listener;
    Ref<Text> levelText;

    void TryAgainButtonTapped();
    void UpdateLevelText(std::string_view _levelText);
};

}  // namespace Game::Scripts::UI
