/*
 * Turns a float colour into bytes: 0.5 scales to 127.5 and gives 128, while 1.2 is clamped to 255.
 */
#include "platform/math/color.h"

#include <cmath>

#include "platform/math/math.h"

namespace Platform {

Color32 Color32::From(Color color) {
    const auto channel = [](float value) {
        return static_cast<std::uint8_t>(std::lrint(Clamp01(value) * 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace Platform
