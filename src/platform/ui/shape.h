#pragma once

#include "platform/math/color.h"

namespace Platform {

/// A rounded rectangle, drawn sharp at any size. Lengths are in canvas units. The default is a plain
/// white rectangle.
struct Shape {
    float radius = 0.0f;  ///< Of the corners; anything above half the shorter side gives round ends.
    Color top = Color::White();
    Color bottom = Color::White();
    float border = 0.0f;  ///< Inside the rectangle.
    Color borderColor;
    float lip = 0.0f;  ///< The side of a raised shape, showing below the rectangle.
    Color lipColor;
    float gloss = 0.0f;  ///< Opacity of a white streak along the top.
    Color shadow;        ///< Soft, and cast downwards.

    static constexpr Shape Flat(Color color, float radius = 0.0f) { return {radius, color, color}; }

    bool operator==(const Shape&) const = default;
};

}  // namespace Platform
