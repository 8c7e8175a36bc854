#pragma once

#include "ui/panels/fill_liquid_panel.h"
#include "ui/panels/my_color_panel.h"

namespace Content {

struct PlayManagers;

/// The way into the liquid area and that area's controls. Its colour cards are handed to `collection`.
Game::Scripts::UI::FillLiquidPanel& BuildLiquidScreen(SceneObject& canvas, const PlayManagers& managers,
                                                      Game::Scripts::UI::MyColorPanel& collection);

}  // namespace Content
