#pragma once

#include <memory>
#include <unordered_map>

#include <SDL_ttf.h>

#include "host/interface/bitmap.h"

namespace Host {

/// The game's lettering: one font, and a second for the characters that the first lacks.
class Typeface {
public:
    /// In ems.
    static constexpr float CapitalHeight = 0.7f;

    struct Glyph {
        Bitmap bitmap;           ///< White.
        Platform::Vec2i corner;  ///< From the pen, which is on the baseline.
    };

    /// Throws when a font cannot be opened.
    Typeface();

    /// How far the pen moves, in ems.
    float Advance(char32_t character);

    /// At an em of `size` pixels. An `outline` makes it that many pixels fatter all round.
    Glyph Draw(char32_t character, int size, int outline);

private:
    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };
    using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    static Font Open(const char* path);
    TTF_Font* FontFor(char32_t character, int size);

    Library _library;
    Font _main;
    Font _fallback;
    std::unordered_map<char32_t, float> _advances;
};

}  // namespace Host
