/*
 * Draws a container straight from its distance field, without a mesh. `Draw` works out a `Spot`
 * for each pixel and asks the given function for its colour, while the field itself gives the
 * alpha. Edges are smoothed by turning distances into pixel coverage, so they stay about one pixel
 * soft at any picture size.
 */
#include "content/containers/container_picture.h"

#include <cmath>

#include "platform/fluid/marbling.h"
#include "platform/fluid/paint_tones.h"

namespace Content {
namespace {

// Four more than the drawing's 100, which leaves a border of 2 units on each side.
constexpr float ViewSize = 104.0f;  ///< In the drawing's units.

/// One pixel of a picture.
struct Spot {
    Vec2 point;
    // The size of one pixel in the drawing's units.
    float width;
    float depth;
    float facing;  ///< 1 where the nearest edge faces the light at the upper left, -1 where it faces away.

    /// How much of the pixel lies on the inner side of a line that is `distance` away.
    float Inside(float distance) const { return Clamp01(distance / width + 0.5f); }

    /// A white streak along the lit edge, centred that far inside it.
    float Glint(float inset) const { return Inside((facing - 0.8f) * 11.0f - std::abs(depth - inset)); }
};

template <class ColorOf>
void Draw(const ContainerShape& shape, Vec2i size, std::span<Color32> pixels, ColorOf&& colorOf) {
    // The shorter side decides the scale, so a 208 by 104 picture has 1 unit to a pixel and spare
    // room left and right.
    const float width = ViewSize / static_cast<float>(std::min(size.x, size.y));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Samples at the pixel's centre, with the drawing's (50, 50) in the middle of the
            // picture.
            const Vec2 point = 50.0f + (Vec2(x, y) + 0.5f - Vec2(size) / 2.0f) * width;
            const DistanceField& chamber = shape.ChamberAt(point);
            const Spot spot{point, width, chamber.At(point),
                            glm::dot(chamber.Gradient(point), Vec2(0.7f, 0.71f))};
            // The visible edge lies half a unit outside the outline.
            pixels[y * size.x + x] = Color32::From(colorOf(spot).WithAlpha(spot.Inside(spot.depth + 0.5f)));
        }
    }
}

Color Marbled(const PaintTones& tones, const Spot& spot) {
    const auto wave = [](Vec2 point) {
        return std::sin(Marbling::StirredTone(0.2f + point / 160.0f) * 27.0f);
    };
    const float here = wave(spot.point);
    // How much the wave changes over one unit. Dividing by it turns a difference in the wave into
    // a rough distance, which `Inside` needs; the small addition prevents a division by zero.
    const float slope =
        glm::length(Vec2(wave(spot.point + Vec2(1.0f, 0.0f)), wave(spot.point + Vec2(0.0f, 1.0f))) - here) +
        0.001f;
    // Light streaks lie where the wave is above 0.6, dark ones where it is below -0.75.
    const Color lit = Lerp(tones.own, tones.light, spot.Inside((here - 0.6f) / slope));
    return Lerp(lit, tones.dark, spot.Inside((-here - 0.75f) / slope));
}

}  // namespace

void DrawContainerPicture(const ContainerShape& shape, Color paint, Vec2i size, std::span<Color32> pixels) {
    const PaintTones tones = PaintTones::Of(paint);
    Draw(shape, size, pixels, [&](const Spot& spot) {
        const float level = 39.0f + 1.6f * std::sin(spot.point.x * 0.11f);
        // Paint starts 3.4 units inside the edge, leaving a band of glass, and below the wavy
        // level, as y grows downwards.
        const float painted = spot.Inside(std::min(spot.depth - 3.4f, spot.point.y - level));
        Color color = Lerp(Color::Hex(0xCFE9FF), Color::Hex(0xF2F9FF), Clamp01(spot.depth / 10.0f));
        if (painted > 0.0f) color = Lerp(color, Marbled(tones, spot), painted);
        color = Lerp(color, Color::White(), 0.85f * spot.Glint(7.5f));
        // The blue rim comes last, so it covers both paint and glint in the outer 2 units.
        return Lerp(Color::Hex(0x74BDF7), color, spot.Inside(spot.depth - 2.0f));
    });
}

void DrawContainerSilhouette(const ContainerShape& shape, Vec2i size, std::span<Color32> pixels) {
    Draw(shape, size, pixels, [](const Spot& spot) {
        // Shading by the light fades out towards 12 units deep, where the colour is the middle of
        // the two.
        const float light = spot.facing * (1.0f - Clamp01(spot.depth / 12.0f));
        const Color cushion = Lerp(Color::Hex(0x9C90E4), Color::Hex(0xBCB2F6), 0.5f + 0.5f * light);
        return Lerp(cushion, Color::White(), 0.35f * spot.Glint(6.0f));
    });
}

}  // namespace Content
