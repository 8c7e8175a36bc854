#pragma once

#include <string_view>

#include "ui/panels/tutorial_panel.h"

namespace Content {

/// A headline and a line of advice, hidden at first. It takes no pointer events: the first touch of a
/// level must get through it.
Game::Scripts::UI::TutorialPanel& BuildTutorialScreen(SceneObject& canvas, std::string_view headline,
                                                      std::string_view advice);

}  // namespace Content
