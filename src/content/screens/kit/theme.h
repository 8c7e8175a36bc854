#pragma once

#include "content/models/palette.h"
#include "framework/prelude.h"
#include "platform/ui/shape.h"

/// The colours and shapes that every screen shares.
namespace Content::Theme {

/// A raised face, from its top to its bottom, and the lip below it.
struct Tone {
    Color top;
    Color bottom;
    Color lip;

    bool operator==(const Tone&) const = default;
};

constexpr Tone MakeTone(std::uint32_t top, std::uint32_t bottom, std::uint32_t lip) {
    return {Color::Hex(top), Color::Hex(bottom), Color::Hex(lip)};
}

inline constexpr Tone White = MakeTone(0xFFFFFF, 0xF1EFFF, 0xC5BFEE);
inline constexpr Tone Green = MakeTone(0x6BE56A, 0x27BE55, 0x16903F);
inline constexpr Tone Violet = MakeTone(0xA49BFF, 0x7A6CF0, 0x5546C4);
inline constexpr Tone Red = MakeTone(0xFF7A85, 0xF2384A, 0xB81D3C);
inline constexpr Tone Gold = MakeTone(0xFFE066, 0xFFB928, 0xD9850B);
inline constexpr Tone Grey = MakeTone(0xC9C8D8, 0xB3B2C7, 0x9493AC);
inline constexpr Tone GreyedCard = MakeTone(0xEFEEF5, 0xE3E2EC, 0xBDBCCF);
inline constexpr Tone LockedCard = MakeTone(0xE2DFF9, 0xDAD6F6, 0xC5BFEE);
inline constexpr Tone SelectedCard = MakeTone(0xFFF8D6, 0xFFF0B0, 0xD9850B);

inline constexpr Color Ink = Palette::Ink;
inline constexpr Color GreyedInk = Color::Hex(0x8786A0);
inline constexpr Color Paper = Color::Hex(0xFFF8EE);
inline constexpr Color Well = Color::Hex(0xE8E4FC);  ///< Behind a value that is shown or typed.
inline constexpr Color Track = Color::Hex(0x5E55B0);
inline constexpr Color Highlight = Palette::Gold;
inline constexpr Color Dimmer = Color::Hex(0x2A2360, 0.72f);
inline constexpr Color Shadow = Ink.WithAlpha(0.19f);

/// A corner radius that makes any shape's ends fully round.
inline constexpr float Round = 1000.0f;

/// A button or a card that stands on the scene and casts a shadow.
constexpr Shape Raised(const Tone& tone, float radius) {
    return {.radius = radius,
            .top = tone.top,
            .bottom = tone.bottom,
            .lip = 5.0f,
            .lipColor = tone.lip,
            .shadow = Shadow};
}

/// A pill, a price or a small card: a low lip and no shadow.
constexpr Shape Low(const Tone& tone, float radius) {
    return {.radius = radius, .top = tone.top, .bottom = tone.bottom, .lip = 3.0f, .lipColor = tone.lip};
}

constexpr Shape Glossy(Shape shape) {
    shape.gloss = 0.32f;
    return shape;
}

constexpr Shape Bordered(Shape shape, float width, Color color = Color::White()) {
    shape.border = width;
    shape.borderColor = color;
    return shape;
}

constexpr Shape Shadowed(Shape shape) {
    shape.shadow = Shadow;
    return shape;
}

/// Fills a screen that has no scene behind it.
inline constexpr Shape SkyShape{.top = Palette::Sky, .bottom = Color::Hex(0xD3E9FF)};

/// What a panel is written on.
inline constexpr Shape PaperShape{.radius = 34.0f,
                                  .top = Paper,
                                  .bottom = Paper,
                                  .border = 5.0f,
                                  .borderColor = Color::White(),
                                  .lip = 8.0f,
                                  .lipColor = White.lip};

}  // namespace Content::Theme
