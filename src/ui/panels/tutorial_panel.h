#pragma once

#include "ui/panels/panel.h"
#include "ui/panels/panel_listeners.h"

namespace Game::Scripts::UI {

/// Shows from a level's load to its first touch.
class TutorialPanel : public Panel {
public:
    Ref<ITutorialPanel> listener;
};

}  // namespace Game::Scripts::UI
