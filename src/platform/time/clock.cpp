#include "platform/time/clock.h"

#include <algorithm>

namespace Platform {

void Clock::BeginFrame(float realSeconds) {
    realDelta = std::clamp(realSeconds, 0.0f, LongestFrame);
    delta = frameDelta = realDelta * scale;
    realNow += realDelta;
    uncutNow += std::max(realSeconds, 0.0f);
    now += frameDelta;
    _physicsOwed += frameDelta;
    ++frameCount;
}

bool Clock::NextPhysicsStep() {
    const bool isOwed = _physicsOwed + Tolerance >= PhysicsStep;
    if (isOwed) _physicsOwed -= PhysicsStep;
    delta = isOwed ? PhysicsStep : frameDelta;
    return isOwed;
}

}  // namespace Platform
