/*
 * Turns shapes, drawings and text into textured quads and draws them as one batch. Each Draw
 * method picks a size in pixels, gets the picture's place in the atlas from the cache, and adds
 * quads through a Pen, which maps pixels to clip space. A picture that finds no room is left out
 * for the moment; Render then asks MakeRoom, which empties or enlarges the atlas and has
 * everything painted again. Quads therefore reach the GPU only after a pass is accepted.
 */
#include "host/interface/atlas_painter.h"

#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace Host {

using namespace Platform;

namespace {

constexpr float NoLimit = std::numeric_limits<float>::infinity();

// In pixels. Anything larger is stretched from a bitmap of this size.
constexpr float LargestDrawing = 1000.0f;
constexpr float LargestEm = 480.0f;

/// Smaller letters are made at twice the size, so that they stay crisp between pixels.
constexpr float SmallEm = 44.0f;

/// One for the world and one for the screen.
constexpr int RendersInAFrame = 2;

// Rounds to the nearest whole number, but never below 1, so that a thin thing still gets a bitmap:
// 0.2 gives 1 and 2.5 gives 3.
int WholePixels(float length) {
    return std::max(1, SaturateToInt(length + 0.5f));
}

}  // namespace

void AtlasPainter::DrawShape(const PaintArea& area, const Shape& shape) {
    if (area.size.x <= 0.0f || area.size.y <= 0.0f) return;
    const Vec2i size = PixelSize(area, NoLimit);
    const ShapeRaster raster(shape, size, _projection.density);
    const AtlasRegion region = _pictures.ShapeOf(shape, _projection.density, raster);
    // Empty when the atlas is full. MakeRoom sees that after the pass.
    if (region.size.x == 0) return;

    const Pen pen = PenFor(area, size);
    const Slices& across = raster.Across();
    const Slices& up = raster.Up();
    const Vec2 corner = region.corner;
    // Nine parts: the pixel edges place them, while the texel edges say what they show, so a
    // middle part can stretch without its corners.
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            AddQuad(pen, {{across.pixels[x], up.pixels[y]}, {across.pixels[x + 1], up.pixels[y + 1]}},
                    {corner + Vec2(across.texels[x], up.texels[y]),
                     corner + Vec2(across.texels[x + 1], up.texels[y + 1])});
        }
    }
}

void AtlasPainter::DrawTexture(const PaintArea& area, const Texture& texture, SpriteLook look) {
    if (area.size.x <= 0.0f || area.size.y <= 0.0f) return;
    const Vec2i size = PixelSize(area, LargestDrawing);
    AddStamp(PenFor(area, size), _pictures.DrawingOf(texture, size, look), {});
}

void AtlasPainter::DrawText(const PaintArea& area, std::string_view text, const TextStyle& style) {
    if (text.empty() || style.size <= 0.0f) return;
    const float em = _layout.Arrange(_pictures.GetTypeface(), text, style, area.size);
    const float onScreen = em * _projection.density;
    // 30 pixels on screen are made at 60, 100 at 100, and 600 at 480 and then stretched.
    const int size = WholePixels(onScreen < SmallEm ? onScreen * 2.0f : std::min(onScreen, LargestEm));
    const float pixelsPerEm = static_cast<float>(size);

    // From the first baseline, which thereby lies on the edge of a pixel.
    if (_layout.Letters().empty()) return;
    const Vec2 origin = _layout.Letters().front().pen;
    // Letter positions are in ems: times em they are units of the area, times pixelsPerEm they are
    // pixels of the pen.
    Pen pen = PenAt(area, origin * em, Vec2(pixelsPerEm / em));
    const auto addLetters = [&](int outline, Color color) {
        pen.tint = Color32::From(Premultiplied(color));
        for (const auto& [character, position] : _layout.Letters()) {
            AddStamp(pen, _pictures.GlyphOf(character, size, outline), (position - origin) * pixelsPerEm);
        }
    };
    // All outlines go before the first letter's fill, so that none covers a neighbouring letter.
    // The width keeps its ratio to the text: 2 at size 20, with 60 pixels to the em, gives 6.
    if (style.outline > 0.0f) {
        addLetters(WholePixels(style.outline / style.size * pixelsPerEm),
                   style.outlineColor.WithAlpha(style.outlineColor.a * Clamp01(area.tint.a)));
    }
    addLetters(0, area.tint);
}

// True when the atlas was emptied and the painting must run again. An atlas that lasted many
// renders is just cleared, as it may hold much that is no longer used; one that filled up within
// two is doubled, and on repeated attempts doubled again until it cannot grow. After that one
// clearing is tried, on the first attempt only, which ends the loop: what still does not fit stays
// undrawn in this render.
bool AtlasPainter::MakeRoom(int attempt) {
    if (!_pictures.GetAtlas().IsFull()) return false;
    // Full again within a frame of being cleared: all that is in it is in use.
    const bool isTooSmall = std::exchange(_rendersSinceClear, 0) <= RendersInAFrame;
    if (isTooSmall && _pictures.Grow()) return true;
    if (attempt > 0) return false;
    _pictures.Clear();
    return true;
}

AtlasPainter::Pen AtlasPainter::PenAt(const PaintArea& area, Vec2 origin, Vec2 pixelsPerUnit) const {
    const Mat4 placed = glm::translate(_projection.worldToClip * area.toWorld, Vec3(origin, 0.0f));
    Mat4 toClip = glm::scale(placed, Vec3(1.0f / pixelsPerUnit, 1.0f));
    if (const auto& grid = _projection.pixelGrid) {
        // From clip space to pixels, to the nearest whole one, and back. On a grid 1000 wide,
        // 0.0013 lies at 500.65, goes to 501 and returns as 0.002. The extra hundredth makes
        // corners that lie about halfway all round up, despite float error.
        const Vec2 pixel = glm::floor((Vec2(toClip[3]) + 1.0f) * 0.5f * *grid + 0.51f);
        toClip[3] = Vec4(pixel / *grid * 2.0f - 1.0f, 0.0f, 1.0f);
    }
    return {toClip, Color32::From(Premultiplied(area.tint)), Vec2(NoLimit)};
}

AtlasPainter::Pen AtlasPainter::PenFor(const PaintArea& area, Vec2i size) const {
    // One texel to a pixel, unless the picture had to be made smaller than it shows.
    const Vec2 shownSize = area.size * _projection.density;
    // Rounding alone leaves less than a pixel between the two sizes. 20.6 pixels shown from 21
    // count as exact and keep the plain density; 2000 shown from 1000 do not, and are stretched
    // over the area.
    const bool isExact = glm::all(glm::lessThan(shownSize - Vec2(size), Vec2(1.0f)));
    // An area's origin is its middle, so its lower left corner is half its size away.
    Pen pen = PenAt(area, area.size * -0.5f, isExact ? Vec2(_projection.density) : Vec2(size) / area.size);
    for (int axis = 0; axis < 2; ++axis) {
        // A quarter shown of 200 pixels puts the limit at 50. With nothing shown zero would not
        // do, since a picture's clear margin can begin below it.
        if (area.shown[axis] < 1.0f)
            pen.limit[axis] = area.shown[axis] > 0.0f ? size[axis] * area.shown[axis] : -NoLimit;
    }
    return pen;
}

Vec2i AtlasPainter::PixelSize(const PaintArea& area, float largestSide) const {
    // One factor for both axes keeps the proportions: 800 x 400 units at density 2, with 1000 as
    // the largest side, use 1.25 and give 1000 x 500.
    const Vec2 size =
        area.size * std::min(_projection.density, largestSide / std::max(area.size.x, area.size.y));
    return {WholePixels(size.x), WholePixels(size.y)};
}

void AtlasPainter::AddQuad(const Pen& pen, const Box& box, Box texels) {
    const Vec2 high = glm::min(box.high, pen.limit);
    if (high.x <= box.low.x || high.y <= box.low.y) return;
    // The texels are cut in the same proportion as the box, so the picture is cropped and not
    // squeezed: with a box from 0 to 10 and a limit of 4, texels 20 to 30 end at 24.
    texels.high = glm::mix(texels.low, texels.high, (high - box.low) / (box.high - box.low));
    _batch.Add(pen.toClip, {box.low, high}, texels, pen.tint);
}

void AtlasPainter::AddStamp(const Pen& pen, const PictureCache::Stamp& stamp, Vec2 position) {
    // Half a texel short of the edge, so that no neighbour in the atlas bleeds in.
    const Box inner{Vec2(0.5f), Vec2(stamp.region.size) - 0.5f};
    const Vec2 corner = position + Vec2(stamp.corner);
    const Vec2 texel = stamp.region.corner;
    AddQuad(pen, {corner + inner.low, corner + inner.high}, {texel + inner.low, texel + inner.high});
}

}  // namespace Host
