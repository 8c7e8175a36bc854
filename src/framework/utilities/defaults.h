#pragma once

#include "framework/utilities/discovered_colors.h"

namespace OvridGame::Utilities::Defaults {

/// What a new player has discovered: the first shade of red.
inline const Game::Scripts::UI::DiscoveredColors& DiscoveredColors() {
    static const Game::Scripts::UI::DiscoveredColors record{{{Game::Scripts::Mixora::ColorType::Red, 0}}};
    return record;
}

}  // namespace OvridGame::Utilities::Defaults
