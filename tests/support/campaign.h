#pragma once

#include <algorithm>
#include <cstdlib>

namespace Testing {

/// How many times its usual length a randomised test runs: 1, or what MIXORA_CAMPAIGN says.
inline int CampaignScale() {
    const char* scale = std::getenv("MIXORA_CAMPAIGN");
    return scale ? std::max(1, std::atoi(scale)) : 1;
}

}  // namespace Testing
