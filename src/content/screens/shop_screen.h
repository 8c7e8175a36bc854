#pragma once

#include "game/liquid_area/liquid_factory.h"
#include "ui/panels/fill_liquid_panel.h"

namespace Content {

/// The container shop's view, hidden, with a card for each entry that `factory` has been given.
void AddShopView(SceneObject& parent, Game::Scripts::UI::FillLiquidPanel& panel,
                 Game::Scripts::Mixora::LiquidArea::LiquidFactory& factory);

}  // namespace Content
