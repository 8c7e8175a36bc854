#pragma once

#include <string>
#include <string_view>

#include "content/screens/kit/widget_kit.h"

// What the container shop and the colour collection share: a sheet with 3 x 6 cards.
namespace Content {

inline constexpr int GridCardCount = 18;

struct CardGrid {
    Ref<SceneObject> view;   ///< Hidden at first.
    Ref<SceneObject> cards;  ///< Holds the cards and nothing else.
    Ref<Button> close;
};

/// Its parts are named `name` followed by "View", "Backdrop", "Cards" and "Close".
CardGrid AddCardGrid(SceneObject& parent, const std::string& name, std::string_view title);

Frame GridCardFrame(int index);

/// The face of a card that is open to the player.
SceneObject& AddOpenFace(SceneObject& card);

/// A cover with a padlock and a dim picture; `face` is hidden while it shows.
SceneObject& AddLockedFace(SceneObject& card, SceneObject& face, Ref<Sprite> picture);

}  // namespace Content
