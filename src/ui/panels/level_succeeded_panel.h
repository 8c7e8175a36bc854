#pragma once

#include <string_view>

#include "ui/panels/panel.h"
#include "ui/panels/panel_listeners.h"

namespace Platform {
class Text;
}

namespace Game::Scripts::UI {

class LevelSucceededPanel : public Panel {
public:
    Ref<ILevelSucceededPanel> listener;
    Ref<Text> levelText;

    void NextButtonTapped() { listener->LevelSucceededPanelNextButtonTapped(*this); }
    /// Does nothing: the text stays as the scene gives it.
    void UpdateLevelText(std::string_view /*_levelText*/) {}
};

}  // namespace Game::Scripts::UI
