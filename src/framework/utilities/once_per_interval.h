#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/time/time.h"

namespace OvridGame::Utilities {

/// Lets an action through at most once in `interval` seconds of game time, noting in `lastTime` when.
inline bool OncePerInterval(float& lastTime, float interval) {
    const float now = Platform::Time::Now();
    const float gap = std::abs(now - lastTime);
    // Each reading of the clock as a float can be off by half a step of its precision, and the steps
    // grow with the game time: two requests just the interval apart may come out short by up to two
    // steps. The slack never exceeds the gap itself, so two requests in one frame still count once.
    const float largest = std::max(std::abs(now), std::abs(lastTime));
    const float step = std::nextafter(largest, std::numeric_limits<float>::infinity()) - largest;
    if (gap + std::min(2.0f * step, gap) < interval) return false;
    lastTime = now;
    return true;
}

}  // namespace OvridGame::Utilities
