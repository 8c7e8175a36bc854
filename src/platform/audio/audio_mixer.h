#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"

namespace Platform {

/// Named float parameters, one of which sets the volume of the sources that play through the mixer.
class AudioMixer : public Asset {
public:
    static constexpr float SilentDecibels = -80.0f;

    std::string volumeParameter = "Volume";  ///< In decibels; 0 until it is set.

    void SetFloat(std::string_view name, float value);
    /// Empty for a parameter that was never set.
    std::optional<float> GetFloat(std::string_view name) const;

    /// The volume as a factor; 0 at `SilentDecibels` and below.
    float Gain() const;

private:
    std::map<std::string, float, std::less<>> _parameters;
};

}  // namespace Platform
