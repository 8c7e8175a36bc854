#pragma once

#include <vector>

namespace Platform {

/// A smooth curve through keys.
struct AnimationCurve {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inSlope = 0.0f;  ///< Value per unit of time, arriving at the key.
        float outSlope = 0.0f;
    };

    /// Holds the end values beyond the first and the last key; 0 with no keys.
    float Evaluate(float time) const;

    std::vector<Key> keys;  ///< In order of time.
};

}  // namespace Platform
