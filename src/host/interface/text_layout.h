#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "host/interface/typeface.h"
#include "platform/ui/text_style.h"

namespace Host {

/// Places the letters of one text after another in their boxes, reusing its memory.
class TextLayout {
public:
    struct Letter {
        char32_t character;
        Platform::Vec2 pen;  ///< In ems from the box's centre.
    };

    /// Returns the size of the em: that of the style, or less if the text had to shrink.
    float Arrange(Typeface& typeface, std::string_view text, const Platform::TextStyle& style,
                  Platform::Vec2 box);

    std::span<const Letter> Letters() const { return _letters; }

private:
    struct Line {
        std::size_t end;  ///< Among the letters.
        float width;
    };

    void BreakLines(Typeface& typeface, std::string_view text, float spacing, float wrapWidth);

    std::vector<Letter> _letters;
    std::vector<Line> _lines;
};

}  // namespace Host
