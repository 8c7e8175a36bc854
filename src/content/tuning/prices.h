#pragma once

#include <vector>

#include "framework/core/base_settings.h"
#include "game/mixing/block.h"
#include "game/mixing/color_manager.h"

namespace Content {

/// What the paint works sell. The Play scene hands it to the managers.
class Prices : public OvridGame::Settings::BaseSettings<Prices> {
public:
    std::vector<Game::Scripts::Mixora::Block> upgrades;  ///< In the order of their types, as the buttons are.
    std::vector<Game::Scripts::Mixora::ColorProb> nextColors;  ///< Entry i opens colour type i + 1.
};

}  // namespace Content
