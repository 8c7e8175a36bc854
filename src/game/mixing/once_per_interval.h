#pragma once

#include <cmath>

#include "platform/time/time.h"

namespace Game::Scripts::Mixora {

/// Lets an action through at most once in `interval` seconds of game time, noting in `lastTime` when.
inline bool OncePerInterval(float& lastTime, float interval) {
    const float now = Platform::Time::Now();
    if (std::abs(now - lastTime) < interval) return false;
    lastTime = now;
    return true;
}

}  // namespace Game::Scripts::Mixora
