#include "platform/fluid/paint_tones.h"

#include <cmath>

#include "platform/math/math.h"

namespace Platform {
namespace {

/// Hue in degrees, then saturation and value.
Vec3 ToHsv(Vec3 rgb) {
    const float value = std::max({rgb.r, rgb.g, rgb.b});
    const float chroma = value - std::min({rgb.r, rgb.g, rgb.b});
    constexpr float Violet = 250.0f;  // Near white has no hue to speak of, and this one suits its shadows.
    if (chroma < 0.08f) return {Violet, 0.0f, value};
    const float sixths = value == rgb.r   ? (rgb.g - rgb.b) / chroma
                         : value == rgb.g ? (rgb.b - rgb.r) / chroma + 2.0f
                                          : (rgb.r - rgb.g) / chroma + 4.0f;
    return {sixths * 60.0f, chroma / value, value};
}

Color FromHsv(float hue, float saturation, float value) {
    const Vec3 pure =
        glm::clamp(glm::abs(glm::mod(hue / 60.0f + Vec3(0.0f, 4.0f, 2.0f), 6.0f) - 3.0f) - 1.0f, 0.0f, 1.0f);
    const Vec3 rgb = glm::mix(Vec3(1.0f), pure, Clamp01(saturation)) * Clamp01(value);
    return {rgb.r, rgb.g, rgb.b, 1.0f};
}

}  // namespace

PaintTones PaintTones::Of(Color paint) {
    const Vec3 rgb = glm::clamp(Vec3(paint.r, paint.g, paint.b), 0.0f, 1.0f);
    const Vec3 hsv = ToHsv(rgb);
    const float hue = hsv.x;
    const float saturation = hsv.y;
    const float value = hsv.z;

    // Yellow, cyan and magenta are the bright hues, and light bands turn towards one of the first two.
    const float fromRed = glm::mod(hue + 90.0f, 360.0f) - 90.0f;
    const float towardsBright = (fromRed < 160.0f ? 56.0f : 180.0f) - fromRed;
    // Pale paint only grows paler.
    const float richness = glm::smoothstep(0.5f, 0.7f, saturation);
    const float turn = std::clamp(towardsBright * 0.6f, -48.0f, 25.0f) * value * richness;
    // Yellow turns olive when it is darkened, so it deepens to amber instead.
    const float yellowness = Clamp01(1.0f - std::abs(fromRed - 45.0f) / 40.0f);
    const float darkHue = hue - 0.6f * turn - 12.0f * yellowness;
    const float darkening = Lerp(0.0f, 0.24f, saturation * (1.0f - 0.85f * yellowness));

    return {FromHsv(darkHue, saturation + 0.13f, value * (1.0f - darkening)),
            {rgb.r, rgb.g, rgb.b, 1.0f},
            FromHsv(hue + turn, saturation * Lerp(0.5f, 0.99f - 0.42f * yellowness, richness), value + 0.2f)};
}

}  // namespace Platform
