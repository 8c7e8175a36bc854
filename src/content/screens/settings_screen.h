#pragma once

#include "ui/panels/settings_panel.h"

namespace Content {

/// The sound and haptics switches, hidden.
Game::Scripts::UI::SettingsPanel& BuildSettingsScreen(SceneObject& canvas);

}  // namespace Content
