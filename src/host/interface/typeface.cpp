#include "host/interface/typeface.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Host {

using namespace Platform;

namespace {

/// Advances are measured once, at a size where rounding to pixels does not matter.
constexpr int MeasuringSize = 1000;

/// Chinese characters fill their em; at this share of it they stand as tall as the digits beside them.
constexpr float FallbackScale = 0.78f;

/// Added all round every letter, in ems: even the font's bold is too light for a toy-like look.
constexpr float ExtraWeight = 0.017f;
constexpr float FallbackExtraWeight = 0.007f;

/// The letter itself, or a line of `stroke` pixels to either side of its edge.
Bitmap Render(TTF_Font* font, char32_t character, int stroke) {
    TTF_SetFontOutline(font, stroke);
    return Bitmap::Take(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
}

}  // namespace

Typeface::Library::Library() {
    if (TTF_Init() != 0) throw std::runtime_error(fmt::format("text cannot be drawn ({})", TTF_GetError()));
}

Typeface::Typeface() : _main(Open(MIXORA_MAIN_FONT)), _fallback(Open(MIXORA_FALLBACK_FONT)) {}

Typeface::Font Typeface::Open(const char* path) {
    Font font(TTF_OpenFont(path, MeasuringSize), TTF_CloseFont);
    if (!font) throw std::runtime_error(fmt::format("the font {} cannot be opened", path));
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

TTF_Font* Typeface::FontFor(char32_t character, int size) {
    const bool fallsBack =
        !TTF_GlyphIsProvided32(_main.get(), character) && TTF_GlyphIsProvided32(_fallback.get(), character);
    TTF_Font* font = fallsBack ? _fallback.get() : _main.get();
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, fallsBack ? std::max(1, SaturateToInt(size * FallbackScale)) : size);
    return font;
}

float Typeface::Advance(char32_t character) {
    const auto [known, isNew] = _advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(FontFor(character, MeasuringSize), character, nullptr, nullptr, nullptr, nullptr,
                           &advance);
        known->second = static_cast<float>(advance) / MeasuringSize + ExtraWeight * 0.5f;
    }
    return known->second;
}

Typeface::Glyph Typeface::Draw(char32_t character, int size, int outline) {
    TTF_Font* font = FontFor(character, size);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // The library's surface starts at the pen and the top of the line, unless the letter reaches beyond.
    const Vec2i penFromTopLeft{std::max(-left, 0), std::max(TTF_FontAscent(font), top)};

    // Strokes come in whole pixels; a thinner one is drawn fainter instead.
    const float width = outline + size * (font == _main.get() ? ExtraWeight : FallbackExtraWeight);
    const int stroke = std::max(1, SaturateToInt(width + 0.5f));
    const float strength = std::min(width, 1.0f);
    const Bitmap letter = Render(font, character, 0);
    Bitmap bitmap = Render(font, character, stroke);
    const Bitmap inside = letter.Region({-stroke, letter.size.y + stroke - bitmap.size.y}, bitmap.size);
    std::ranges::transform(
        bitmap.pixels, inside.pixels, bitmap.pixels.begin(), [&](Color32 edge, Color32 body) {
            const auto sum = static_cast<std::uint8_t>(std::min(edge.a * strength + body.a, 255.0f));
            return Color32{sum, sum, sum, sum};
        });

    const Vec2i pen{penFromTopLeft.x + stroke, bitmap.size.y - penFromTopLeft.y - stroke};
    const Vec2i corner = bitmap.Trim() - pen;
    return {std::move(bitmap), corner};
}

}  // namespace Host
