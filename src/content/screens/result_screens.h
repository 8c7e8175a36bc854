#pragma once

#include "ui/panels/level_failed_panel.h"
#include "ui/panels/level_succeeded_panel.h"

// The two ends of a level, each hidden at first.
namespace Content {

Game::Scripts::UI::LevelSucceededPanel& BuildSuccessScreen(SceneObject& canvas);
Game::Scripts::UI::LevelFailedPanel& BuildFailureScreen(SceneObject& canvas);

}  // namespace Content
