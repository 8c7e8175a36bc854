#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/time/clock.h"

/// Game time is scaled and stands still at scale 0; real time does not. Both are in seconds since the
/// start, and in both a frame counts as at most 0.1 s.
namespace Platform::Time {

inline float Now() {
    return static_cast<float>(Services::Get<Clock>().now);
}

/// Game time that this frame covers; inside a physics step, the step.
inline float Delta() {
    return Services::Get<Clock>().delta;
}

inline float RealNow() {
    return static_cast<float>(Services::Get<Clock>().realNow);
}

inline float RealDelta() {
    return Services::Get<Clock>().realDelta;
}

/// Seconds since the start as the device's clock measured them, long frames and all: what a rate
/// over real time is counted against.
inline double UncutNow() {
    return Services::Get<Clock>().uncutNow;
}

inline float Scale() {
    return Services::Get<Clock>().scale;
}

/// Takes effect from the next frame.
inline void SetScale(float scale) {
    Services::Get<Clock>().scale = std::max(scale, 0.0f);
}

inline std::int64_t FrameCount() {
    return Services::Get<Clock>().frameCount;
}

}  // namespace Platform::Time
