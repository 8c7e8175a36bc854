#pragma once

#include <string_view>
#include <vector>

#include "framework/prelude.h"
#include "framework/utilities/color_type.h"

namespace Game::Scripts::Mixora {

/// The shades of one colour type, by merge level.
struct ColorItem {
    ColorType colorType = ColorType::Red;
    std::vector<Color> paintColor;
    std::vector<Color> effectorColor;  ///< What a pigment of each shade pours into the bucket's fluid.
};

/// The colour catalogue.
class Colors : public Asset {
public:
    static constexpr std::string_view MenuPath = "Ovrid Game/Mixora/Colors";
    static constexpr std::string_view DefaultName = "Colors";

    std::vector<ColorItem> colorItems;  ///< One for each colour type, in the order of the types.
};

}  // namespace Game::Scripts::Mixora
