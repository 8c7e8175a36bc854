/*
 * Prepares pixels for the atlas. Take converts an SDL surface to rows from the bottom with
 * premultiplied colour, and Trim uses Region to cut away the clear border. Premultiplied does for
 * a single colour what Take does for each pixel, so that tints and bitmaps match.
 */
#include "host/interface/bitmap.h"

#include <memory>

#include <SDL.h>

namespace Host {

using namespace Platform;

Bitmap Bitmap::Take(SDL_Surface* surface) {
    using Owned = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Owned original(surface, SDL_FreeSurface);
    const Owned rgba(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                     SDL_FreeSurface);
    if (!rgba) return {};

    Bitmap bitmap({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        // SDL's first row is the top one, so rows are read from the last. The pitch can exceed
        // width times 4.
        const auto* from = static_cast<const Uint8*>(rgba->pixels) + (rgba->h - 1 - y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, from += 4) {
            const auto scaled = [&](int channel) {
                // Rounds to nearest: 200 at an opacity of 128 gives 25727 / 255 = 100. At 255 the
                // channel is unchanged.
                return static_cast<Uint8>((from[channel] * from[3] + 127) / 255);
            };
            bitmap.At(x, y) = {scaled(0), scaled(1), scaled(2), from[3]};
        }
    }
    return bitmap;
}

Bitmap Bitmap::Region(Vec2i corner, Vec2i regionSize) const {
    Bitmap region(regionSize);
    const Vec2i end = glm::min(corner + regionSize, size);
    for (int y = std::max(corner.y, 0); y < end.y; ++y) {
        for (int x = std::max(corner.x, 0); x < end.x; ++x) region.At(x - corner.x, y - corner.y) = At(x, y);
    }
    return region;
}

Vec2i Bitmap::Trim() {
    Vec2i low = size;
    // Stays at -1 if no pixel shows, and the bitmap then becomes empty. With columns 2 to 4
    // showing, the cut starts at 1, is 5 wide, and 1 is returned.
    Vec2i high(-1);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (At(x, y).a == 0) continue;
            low = glm::min(low, Vec2i(x, y));
            high = glm::max(high, Vec2i(x, y));
        }
    }
    *this = high.x < 0 ? Bitmap() : Region(low - 1, high - low + 3);
    return low - 1;
}

Color Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    return {Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha, alpha};
}

}  // namespace Host
