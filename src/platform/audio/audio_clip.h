#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/asset.h"

namespace Platform {

/// A short mono sound. Its samples do not change once it has been played.
class AudioClip : public Asset {
public:
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
};

}  // namespace Platform
