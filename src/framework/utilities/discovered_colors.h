#pragma once

#include <vector>

#include "framework/prelude.h"
#include "framework/utilities/color_type.h"
#include "platform/core/fields.h"

namespace Game::Scripts::UI {

/// One shade of one colour type.
struct ColorProp {
    Mixora::ColorType colorType = Mixora::ColorType::Red;
    int colorIndex = 0;  ///< 0 for a bought pigment's shade, one more for each merge.

    bool operator==(const ColorProp&) const = default;
};

struct DiscoveredColors {
    std::vector<ColorProp> colorProps;  ///< In the order they were found.
};

constexpr auto FieldsOf(const ColorProp&) {
    return std::tuple(Field{"colorType", &ColorProp::colorType}, Field{"colorIndex", &ColorProp::colorIndex});
}

constexpr auto FieldsOf(const DiscoveredColors&) {
    return std::tuple(Field{"colorProps", &DiscoveredColors::colorProps});
}

}  // namespace Game::Scripts::UI
