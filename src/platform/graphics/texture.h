#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/math.h"

namespace Platform {

/// A picture. It is kept as a drawing, which the host turns into pixels at the size it is shown in.
class Texture final : public Object {
public:
    std::string svg;  ///< Set before the picture is first shown.
    /// In place of `svg`, for a square picture: fills the pixels row by row from the top, with straight
    /// alpha.
    std::function<void(Vec2i size, std::span<Color32> pixels)> draw;

    std::string_view Name() const override { return "Texture"; }
};

}  // namespace Platform
