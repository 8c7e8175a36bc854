/*
 * Makes each picture once and remembers its place in the atlas, under everything that changes its
 * pixels, such as size, look or outline. On a miss the bitmap is drawn, added to the atlas and
 * stored; later calls only look it up. A picture that found the atlas full is stored as well, with
 * an empty region, and is made anew only after Clear or Grow. Those two empty the atlas and the
 * maps together, since a region means nothing once its atlas is cleared.
 */
#include "host/interface/picture_cache.h"

#include <SDL_image.h>

#include "platform/core/log.h"

namespace Host {

using namespace Platform;

namespace {

Bitmap DrawSvg(const std::string& svg, Vec2i size) {
    // Reads the string in place, so the stream is closed before this returns.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) return {};
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, size.x, size.y);
    SDL_RWclose(source);
    if (!surface) Log::Error("A drawing cannot be shown: {}", IMG_GetError());
    return Bitmap::Take(surface);
}

Bitmap DrawSquare(const Texture& texture, int side) {
    std::vector<Color32> pixels(static_cast<std::size_t>(side) * side);
    texture.draw(Vec2i(side), pixels);
    // The surface borrows the pixels, so Take must copy them before the vector goes. Freeing the
    // surface leaves them alone.
    return Bitmap::Take(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_RGBA32));
}

/// Pale, with a touch of the interface's violet.
Color32 Greyed(Color32 pixel) {
    const Color color = pixel.ToColor();
    // The colour is premultiplied, so no channel may exceed the opacity. Opaque white adds up to
    // 1.09 and is cut to 1; opaque black is lifted to 0.19.
    const float grey =
        std::min(0.27f * color.r + 0.53f * color.g + 0.1f * color.b + 0.19f * color.a, color.a);
    return Color32::From({grey * 0.97f, grey * 0.965f, std::min(grey * 1.07f, color.a), color.a});
}

}  // namespace

AtlasRegion PictureCache::ShapeOf(const Shape& shape, float density, const ShapeRaster& raster) {
    // Past its corners, a shape's width makes no difference to its bitmap.
    const Vec2 size{raster.Across().texels.back(), raster.Up().pixels.back()};
    const auto [entry, isNew] = _shapes.try_emplace({shape, density, size});
    if (isNew) entry->second = _atlas.Add(raster.Draw());
    return entry->second;
}

PictureCache::Stamp PictureCache::DrawingOf(const Texture& texture, Vec2i size, SpriteLook look) {
    Drawing& drawing = _drawings[{&texture, size, static_cast<std::int64_t>(look)}];
    // A new entry has no source yet, which marks the picture as still to be made.
    if (!drawing.source) {
        Bitmap bitmap =
            texture.draw ? DrawSquare(texture, std::min(size.x, size.y)) : DrawSvg(texture.svg, size);
        if (look == SpriteLook::Grey) std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Greyed);
        // A square drawing is centred in the size asked for: 60 in 100 x 60 starts at 20. If Trim
        // then cuts 4 columns from the left, the corner is at 24.
        const Vec2i centring = (size - bitmap.size) / 2;
        const Vec2i corner = bitmap.Trim() + centring;
        drawing = {texture, {_atlas.Add(bitmap), corner}};
    }
    return drawing.stamp;
}

PictureCache::Stamp PictureCache::GlyphOf(char32_t character, int size, int outline) {
    const auto [entry, isNew] = _glyphs.try_emplace({character, size, outline});
    if (isNew) {
        const Typeface::Glyph glyph = _typeface.Draw(character, size, outline);
        entry->second = {_atlas.Add(glyph.bitmap), glyph.corner};
    }
    return entry->second;
}

void PictureCache::Clear() {
    _atlas.Clear();
    _shapes.clear();
    _drawings.clear();
    _glyphs.clear();
}

bool PictureCache::Grow() {
    if (!_atlas.Grow()) return false;
    // The atlas is already empty by now; this is for the maps, whose regions belong to the old
    // storage.
    Clear();
    return true;
}

}  // namespace Host
