#pragma once

#include <cmath>

#include "platform/time/time.h"

namespace OvridGame::Utilities {

/// Lets an action through at most once in `interval` seconds of game time, noting in `lastTime` when.
inline bool OncePerInterval(float& lastTime, float interval) {
    // Two readings of the clock that are just the interval apart may be rounded towards each other.
    constexpr float Rounding = 0.001f;
    const float now = Platform::Time::Now();
    if (std::abs(now - lastTime) + Rounding < interval) return false;
    lastTime = now;
    return true;
}

}  // namespace OvridGame::Utilities
