#pragma once

#include <cstdint>

#include "platform/core/service.h"

namespace Platform {

/// The engine's side of time. Game code reads it through `Time`.
class Clock : public Service {
public:
    static constexpr float LongestFrame = 0.1f;
    static constexpr float PhysicsStep = 0.02f;

    /// Frame times are floats, so sixty of them add up to a hair more or less than a second. A wait
    /// counts as over when it is this close.
    static constexpr double Tolerance = 1e-6;

    void BeginFrame(float realSeconds);

    /// Enters the next physics step that this frame owes, or returns false when none is left.
    bool NextPhysicsStep();

    /// Whether game time moves in this frame.
    bool IsRunning() const { return frameDelta > 0.0f; }

    double now = 0.0;
    double realNow = 0.0;
    double uncutNow = 0.0;  ///< Real time with no frame cut to `LongestFrame`.
    float delta = 0.0f;     ///< The physics step inside one, otherwise `frameDelta`.
    float frameDelta = 0.0f;
    float realDelta = 0.0f;
    float scale = 1.0f;
    std::int64_t frameCount = 0;

private:
    double _physicsOwed = 0.0;
};

}  // namespace Platform
