#include "platform/tween/ease.h"

#include <cmath>

#include "platform/core/errors.h"
#include "platform/math/math.h"

namespace Platform {
namespace {

/// Swings a tenth of the way beyond the start.
float BackUp(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * (t + Overshoot * (t - 1.0f));
}

}  // namespace

float Eased(Ease ease, float t) {
    const float left = 1.0f - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * left * left;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - left * left * left;
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(Pi * t);
        case Ease::InBack: return BackUp(t);
        case Ease::OutBack: return 1.0f - BackUp(left);
    }
    throw ArgumentOutOfRangeError("ease");
}

}  // namespace Platform
