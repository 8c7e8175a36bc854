#pragma once

#include <string>
#include <string_view>

#include "support/test_game.h"

// Widgets by name, worked through the real pointer. A name may be a path, "SpeedCard/Price": each step
// is looked for anywhere below the one before, and a widget that shows is preferred to one that is hidden.
namespace Testing {

/// The pixels of a point of the 540 x 960 layout, counted from its top left. On a screen of other
/// proportions the layout is taken to be centred.
Vec2 LayoutPoint(float x, float y);

/// Throws when there is no such object.
SceneObject& Widget(std::string_view name);
bool IsShown(std::string_view name);
/// The pixels of its centre.
Vec2 CentreOf(std::string_view name);
/// What the first `Text` on it or below it says.
std::string TextOf(std::string_view name);

/// The name of the widget that a press at these pixels would land on; empty for none.
std::string WidgetNameAt(Vec2 pixels);

// Each fails the test when the widget is hidden or another one covers it.

/// Presses and does not let go; `TestGame::Release` does.
void PressWidget(TestGame& game, std::string_view name);
void TapWidget(TestGame& game, std::string_view name);
void HoldWidget(TestGame& game, std::string_view name, float seconds);

}  // namespace Testing
