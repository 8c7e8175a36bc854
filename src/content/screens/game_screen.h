#pragma once

#include "ui/panels/game_panel.h"

namespace Content {

struct PlayManagers;

/// The HUD of both areas and the controls of the paint view, all but the money.
Game::Scripts::UI::GamePanel& BuildGameScreen(SceneObject& canvas, const PlayManagers& managers);

/// The money, added last so that it stays bright above whatever else the panel has been given.
void AddMoneyCounter(Game::Scripts::UI::GamePanel& panel);

}  // namespace Content
