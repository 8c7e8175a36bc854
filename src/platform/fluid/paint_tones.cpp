#include "platform/fluid/paint_tones.h"

#include "platform/math/math.h"

namespace Platform {
namespace {

Color Opaque(Vec3 rgb) {
    return {Clamp01(rgb.r), Clamp01(rgb.g), Clamp01(rgb.b), 1.0f};
}

}  // namespace

PaintTones PaintTones::Of(Color paint) {
    const Vec3 rgb = glm::clamp(Vec3(paint.r, paint.g, paint.b), 0.0f, 1.0f);
    const float chroma = std::max({rgb.r, rgb.g, rgb.b}) - std::min({rgb.r, rgb.g, rgb.b});
    // Green carries most of the brightness: more of it leans red to orange and blue to cyan, less of it
    // leans them to crimson and indigo. What is green already grows lighter by red.
    const Vec3 room = 1.0f - rgb;
    const Vec3 light =
        rgb + room * Vec3(0.08f + 0.4f * rgb.g * rgb.g, 0.4f, 0.04f + 0.5f * rgb.r * rgb.g * rgb.g);
    const Vec3 deepened = rgb * glm::mix(rgb, Vec3(1.0f), 0.55f);
    const Vec3 dark = deepened * glm::mix(Vec3(0.9f, 0.89f, 0.98f), Vec3(0.8f, 0.72f, 0.92f), chroma);
    return {Opaque(dark), Opaque(rgb), Opaque(light)};
}

}  // namespace Platform
