#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"

struct SDL_Surface;

namespace Host {

/// Pixels on their way into the atlas: row by row from the bottom, colour premultiplied by opacity.
struct Bitmap {
    Platform::Vec2i size;
    std::vector<Platform::Color32> pixels;

    Bitmap() = default;
    explicit Bitmap(Platform::Vec2i size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

    /// Frees the surface. Empty for none.
    static Bitmap Take(SDL_Surface* surface);

    Platform::Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    Platform::Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    /// The pixels from `corner` on; where that reaches outside, they are clear.
    Bitmap Region(Platform::Vec2i corner, Platform::Vec2i regionSize) const;

    /// Cuts it down to what shows, with a clear pixel all round, and returns where its corner was.
    Platform::Vec2i Trim();
};

/// Clamped, so that an opacity above 1 is opaque.
Platform::Color Premultiplied(Platform::Color color);

}  // namespace Host
