#pragma once

#include <string>
#include <string_view>

#include "content/screens/kit/widget_kit.h"
#include "ui/panels/level_progress_bar.h"

// Pieces of the HUD that any scene can use. The parent fills the screen.
namespace Content {

struct LevelBanner {
    Ref<SceneObject> root;
    Ref<Text> title;
    Ref<Game::Scripts::UI::LevelProgressBar> bar;
};

/// The level's title above its progress bar, at the top of the screen.
LevelBanner AddLevelBanner(SceneObject& parent);

struct Counter {
    Ref<Image> icon;
    Ref<Text> amount;
};

/// A pill with an icon and a number, in the top right corner; `row` 0 is the top one.
Counter AddCounter(SceneObject& parent, std::string name, std::string_view icon, int row = 0);

/// A square white button beside the scene, centred on (x, y) of the layout.
Button& AddSideButton(SceneObject& parent, std::string name, std::string_view icon, float x, float y);

/// A dark pill with a line of white text. It takes no pointer events.
SceneObject& AddHint(SceneObject& parent, std::string name, const Frame& frame, std::string_view text);

/// The green tick on a chosen card, centred as `At` does.
void AddTickBadge(SceneObject& card, float x, float y, float size);

/// Makes `label` grey for as long as `look` shows.
void GreyWhileShown(SceneObject& look, Text& label);

}  // namespace Content
