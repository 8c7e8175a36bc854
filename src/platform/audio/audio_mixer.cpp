/*
 * Stores mixer parameters by name and turns the one named by volumeParameter from decibels into a
 * gain factor.
 */
#include "platform/audio/audio_mixer.h"

#include <cmath>

namespace Platform {

void AudioMixer::SetFloat(std::string_view name, float value) {
    if (const auto found = _parameters.find(name); found != _parameters.end()) {
        found->second = value;
    } else {
        _parameters.emplace(name, value);
    }
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? std::nullopt : std::optional(found->second);
}

float AudioMixer::Gain() const {
    const float decibels = GetFloat(volumeParameter).value_or(0.0f);
    // Each 20 decibels are a factor of ten: 0 gives 1 and -20 gives 0.1. At the silent limit the
    // formula would still leave 0.0001, so 0 is returned instead.
    return decibels > SilentDecibels ? std::pow(10.0f, decibels / 20.0f) : 0.0f;
}

}  // namespace Platform
