/*
 * Computes the picture of a rounded box with its gradient, border, gloss, lip and shadow from
 * signed distances, without any drawing library. The constructor limits the radius and cuts each
 * axis into three slices. Draw then walks the bitmap's texels, maps each back to a point of the
 * full-size shape through Slices::PixelAt, and asks ColorAt for the blended layers there. Lengths
 * from the shape are multiplied by the density on the way, and y counts upwards.
 */
#include "host/interface/shape_raster.h"

namespace Host {

using namespace Platform;

namespace {

// In the shape's own units.
constexpr float ShadowDrop = 8.0f;
constexpr float ShadowSpread = 8.0f;
constexpr float TopLightDepth = 1.6f;
constexpr float GlossGap = 4.5f;
constexpr float GlossHeight = 7.5f;

/// Enough for a smooth gradient; across, the middle is all alike.
constexpr float MiddleTexelsUp = 32.0f;
constexpr float MiddleTexelsAcross = 2.0f;

/// `before` and `after` are the room outside the shape, `end` how far its corners reach into it.
Slices Slice(float length, float before, float after, float end, float middleTexels) {
    // With length 100, 1 pixel of room on both sides, an end of 12 and 2 middle texels, the pixels
    // are -0.5, 12, 88, 100.5 and the texels 0.5, 13, 15, 27.5. The ends keep their scale while 76
    // pixels shrink into 2 texels.
    const float cap = std::min(end, std::floor(length * 0.5f));
    const float middle = std::min(length - 2.0f * cap, middleTexels);
    const float first = before + cap;
    // Half a texel short of the bitmap's edges, so that no neighbour in the atlas bleeds in.
    return {{0.5f - before, cap, length - cap, length + after - 0.5f},
            {0.5f, first, first + middle, first + middle + cap + after - 0.5f}};
}

/// Negative inside.
float DistanceToRoundedBox(Vec2 fromCentre, Vec2 halfSize, float radius) {
    // Measured from the centre of the corner's arc. At the centre of a 100 by 40 box with radius
    // 10 this is (-40, -10), which gives -10 - 10 = -20, the way to the nearest edge.
    const Vec2 beyond = glm::abs(fromCentre) - halfSize + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

// A ramp one pixel wide gives smooth edges: 1 from half a pixel inside, 0.5 on the edge, 0 from
// half a pixel outside.
float Coverage(float distance) {
    return Clamp01(0.5f - distance);
}

Color Over(Color front, Color back) {
    return front + back * (1.0f - front.a);
}

}  // namespace

float Slices::PixelAt(float texel) const {
    // When the middle is empty, texels[1] equals texels[2] and piece 1 is never chosen, so its
    // zero length is not divided by.
    const std::size_t piece = texel < texels[1] ? 0 : texel < texels[2] ? 1 : 2;
    return Lerp(pixels[piece], pixels[piece + 1], InverseLerp(texels[piece], texels[piece + 1], texel));
}

// The radius is held to half the shorter side: a 40 by 20 box with 16 pixels asked for gets 10.
ShapeRaster::ShapeRaster(const Shape& shape, Vec2i size, float density)
    : _shape(shape),
      _size(size),
      _density(density),
      _radius(std::min({shape.radius * density, _size.x * 0.5f, _size.y * 0.5f})) {
    // In whole pixels, with one to spare: the bitmap's outermost texels stay clear.
    const auto room = [&](float units) { return std::ceil(units * density) + 1.0f; };
    const bool hasShadow = shape.shadow.a > 0.0f;
    const float spread = hasShadow ? ShadowSpread : 0.0f;
    const float below = std::max(shape.lip, hasShadow ? ShadowDrop + ShadowSpread : 0.0f);
    const float streak = shape.gloss > 0.0f ? GlossGap + GlossHeight : 0.0f;
    // The radius is already in pixels, so it goes back to units before `room` scales it.
    const float end = room(std::max({_radius / density, shape.border, streak})) + 1.0f;
    _across = Slice(_size.x, room(spread), room(spread), end, MiddleTexelsAcross);
    // The shadow drops as far as it spreads, so it does not rise past the top edge and needs no
    // room there.
    _up = Slice(_size.y, room(below), room(0.0f), end, MiddleTexelsUp);
}

Bitmap ShapeRaster::Draw() const {
    Bitmap bitmap(Vec2i(_across.texels.back() + 0.5f, _up.texels.back() + 0.5f));
    for (int y = 0; y < bitmap.size.y; ++y) {
        const float pixelY = _up.PixelAt(y + 0.5f);
        for (int x = 0; x < bitmap.size.x; ++x) {
            bitmap.At(x, y) = Color32::From(ColorAt({_across.PixelAt(x + 0.5f), pixelY}));
        }
    }
    return bitmap;
}

Color ShapeRaster::ColorAt(Vec2 point) const {
    const Vec2 half = _size * 0.5f;
    // Raising the point has the same effect as lowering the box.
    const auto distanceIfLowered = [&](float units) {
        return DistanceToRoundedBox(point - half + Vec2(0.0f, units * _density), half, _radius);
    };
    const float distance = distanceIfLowered(0.0f);

    Color face = Premultiplied(Lerp(_shape.bottom, _shape.top, Clamp01(point.y / _size.y)));
    // What lies outside the box lowered by TopLightDepth is a thin strip along the top edge,
    // lightened by 35% white.
    if (_shape.lip > 0.0f) {
        face = Over(Color::White() * (0.35f * Coverage(-distanceIfLowered(TopLightDepth))), face);
    }
    if (_shape.gloss > 0.0f) {
        // Half the streak's size; its half height also serves as the radius, which makes the ends
        // round.
        const Vec2 streak{half.x - _radius * 0.7f, GlossHeight * _density * 0.5f};
        const Vec2 centre{half.x, _size.y - GlossGap * _density - streak.y};
        face = Over(Color::White() *
                        (_shape.gloss * Coverage(DistanceToRoundedBox(point - centre, streak, streak.y))),
                    face);
    }
    if (_shape.border > 0.0f) {
        // Adding the border's width moves the edge inwards: deeper points keep the face, nearer
        // ones take the border's colour.
        face = Lerp(Premultiplied(_shape.borderColor), face, Coverage(distance + _shape.border * _density));
    }

    Color behind;
    if (_shape.shadow.a > 0.0f) {
        const float spread = ShadowSpread * _density;
        behind = Premultiplied(_shape.shadow) *
                 (1.0f - glm::smoothstep(-spread, spread * 0.8f, distanceIfLowered(ShadowDrop)));
    }
    if (_shape.lip > 0.0f) {
        behind = Over(Premultiplied(_shape.lipColor) * Coverage(distanceIfLowered(_shape.lip)), behind);
    }
    // The outline is applied last, so it cuts gradient, gloss and border alike.
    return Over(face * Coverage(distance), behind);
}

}  // namespace Host
