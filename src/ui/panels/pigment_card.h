#pragma once

#include "game/mixing/liquid_ui.h"

namespace Platform {
class Text;
}

namespace Game::Scripts::UI {

/// One card of the colour collection.
class PigmentCard : public Mixora::LiquidUI {
public:
    Ref<Text> levelText;
};

}  // namespace Game::Scripts::UI
