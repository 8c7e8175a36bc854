#pragma once

#include "platform/math/color.h"

namespace Platform {

enum class TextAlignment { Left, Center };

/// What becomes of text that is too long for its box.
enum class TextFit {
    Shrink,  ///< Smaller letters. Lines break only at '\n'.
    Wrap,    ///< More lines, broken at spaces.
};

/// Lengths are in the units of whatever shows the text. The lines are centred on the box's height.
struct TextStyle {
    float size = 24.0f;    ///< The em; capitals stand 0.7 of it.
    float outline = 0.0f;  ///< Outside the letters.
    Color outlineColor;
    TextAlignment alignment = TextAlignment::Center;
    TextFit fit = TextFit::Shrink;
    float spacing = 0.0f;  ///< Extra room between letters, as a share of the size.
};

}  // namespace Platform
