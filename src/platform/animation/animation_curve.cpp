#include "platform/animation/animation_curve.h"

#include <algorithm>

#include "platform/math/math.h"

namespace Platform {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    // A cubic Hermite segment: the chord, plus a bulge for each slope that differs from it.
    const Key& previous = *(next - 1);
    const float span = next->time - previous.time;
    const float rise = next->value - previous.value;
    const float t = (time - previous.time) / span;
    const float bulge = Lerp(previous.outSlope * span - rise, rise - next->inSlope * span, t);
    return previous.value + rise * t + bulge * t * (1.0f - t);
}

}  // namespace Platform
