#pragma once

#include <string_view>

#include "platform/math/math.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_style.h"

namespace Platform {

class Texture;

enum class SpriteLook { Plain, Grey };

/// One box to draw into.
struct PaintArea {
    Mat4 toWorld;  ///< From the box's centre.
    Vec2 size;
    Color tint = Color::White();  ///< Channels above 1 count as 1.
    Vec2 shown{1.0f};  ///< The share of a picture or shape that shows, from the left and the bottom.
};

/// What widgets draw with; the host implements it. Later calls cover earlier ones.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void DrawShape(const PaintArea& area, const Shape& shape) = 0;
    /// As large as fits the box, keeping its proportions.
    virtual void DrawTexture(const PaintArea& area, const Texture& texture, SpriteLook look) = 0;
    /// A box of width 0 sets no limit; the text is then aligned on the box's centre.
    virtual void DrawText(const PaintArea& area, std::string_view text, const TextStyle& style) = 0;
};

}  // namespace Platform
