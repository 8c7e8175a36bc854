/*
 * Breaks a text into lines and centres the block vertically in its box. BreakLines first sets the
 * letters with each line starting at zero, and Arrange then picks the em and shifts every letter
 * to its line's place. Widths and pens are in ems, so shrinking the text needs no second pass.
 */
#include "host/interface/text_layout.h"

#include <limits>
#include <optional>

#include "platform/text/utf8.h"

namespace Host {

using namespace Platform;

namespace {

constexpr float LineHeight = 1.25f;
constexpr float AnyWidth = std::numeric_limits<float>::infinity();

}  // namespace

float TextLayout::Arrange(Typeface& typeface, std::string_view text, const TextStyle& style, Vec2 box) {
    const float room = box.x > 0.0f ? box.x / style.size : AnyWidth;
    BreakLines(typeface, text, style.spacing, style.fit == TextFit::Wrap ? room : AnyWidth);

    // There is at least one line even for an empty text, so the maximum exists.
    const float widest = std::ranges::max(_lines, {}, &Line::width).width;
    // Also shrinks wrapped text when a single word is too wide: size 40, room 10 and widest 12.5
    // give 32.
    const float em = widest > room ? style.size * room / widest : style.size;
    const float share = style.alignment == TextAlignment::Left ? 0.0f : 0.5f;

    // Two lines start at (1.25 - 0.7) / 2 = 0.275 and end at -0.975, as far below the centre as
    // the first capitals reach above it.
    float baseline = (static_cast<float>(_lines.size() - 1) * LineHeight - Typeface::CapitalHeight) * 0.5f;
    std::size_t letter = 0;
    for (const Line& line : _lines) {
        const float start = (share - 0.5f) * box.x / em - share * line.width;
        for (; letter < line.end; ++letter) _letters[letter].pen += Vec2(start, baseline);
        baseline -= LineHeight;
    }
    return em;
}

void TextLayout::BreakLines(Typeface& typeface, std::string_view text, float spacing, float wrapWidth) {
    _letters.clear();
    _lines.clear();

    float pen = 0.0f;
    std::optional<Line> atLastSpace;
    std::string_view afterLastSpace;
    const auto endLine = [&](Line line) {
        // Drops the letters of a word that is moved to the next line; they are read again from
        // `text`.
        _letters.resize(line.end);
        _lines.push_back({line.end, line.width - spacing});
        pen = 0.0f;
        atLastSpace.reset();
    };

    while (!text.empty()) {
        const char32_t character = Utf8::TakeCharacter(text);
        if (character == U'\n') {
            endLine({_letters.size(), pen});
            continue;
        }
        if (character == U' ') {
            atLastSpace = {_letters.size(), pen};
            afterLastSpace = text;
        } else {
            _letters.push_back({character, {pen, 0.0f}});
        }
        pen += typeface.Advance(character) + spacing;
        // Without a space to break at, a long word runs on past the width.
        if (pen > wrapWidth && atLastSpace) {
            text = afterLastSpace;
            endLine(*atLastSpace);
        }
    }
    endLine({_letters.size(), pen});
}

}  // namespace Host
