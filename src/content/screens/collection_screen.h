#pragma once

#include "ui/panels/my_color_panel.h"

namespace Content {

/// The panel of the colour collection, with the button that opens it.
Game::Scripts::UI::MyColorPanel& BuildCollectionPanel(SceneObject& canvas);

/// The collection's view, hidden. It is added apart from its panel so that it can cover the HUD.
void AddCollectionView(SceneObject& parent, Game::Scripts::UI::MyColorPanel& panel);

}  // namespace Content
