#pragma once

#include <string>

#include "services/saved_records.h"

namespace Game::Scripts::Mixora {

enum class UpgradeType { Speed, Paint, Merge };

/// One upgrade: how it is priced, and how far the player has taken it.
struct Block {
    std::string upgradeName;  ///< The button's title, and the start of the save key.
    UpgradeType upgradeType = UpgradeType::Speed;
    int increment = 0;       ///< Added to the price by each purchase.
    float expoRatio = 0.0f;  ///< The factor of the price's triangular term.
    UpgradeStep step;
    int baseValue = 0;   ///< The first price.
    int startValue = 0;  ///< The first Speed value.
};

}  // namespace Game::Scripts::Mixora
