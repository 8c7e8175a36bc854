#pragma once

#include <array>

#include "platform/audio/haptics.h"

namespace Host {

/// Turns haptics into what a motor that can only buzz should do, and when. Times are real seconds.
class RumblePlan {
public:
    struct Pulse {
        double start = 0.0;
        double end = 0.0;
        float strength = 0.0f;  ///< 0 to 1.

        bool operator==(const Pulse&) const = default;
    };

    void Add(const Platform::Vibration& vibration, double now);

    /// The strongest pulse under way; one of no strength when there is none.
    Pulse At(double now) const;

private:
    std::array<Pulse, 3> _oneShot;
    Pulse _continuous;
};

}  // namespace Host
