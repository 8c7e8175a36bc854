#pragma once

#include <cmath>
#include <string>

#include "framework/variables/float_reference.h"
#include "platform/audio/audio_mixer.h"

namespace OvridGame::UIElements {

/// Drives a mixer's volume, in decibels, from a shared linear volume.
class AudioVolumeSetter : public Component {
public:
    Ref<AudioMixer> mixer;
    std::string parameterName;
    VariablesReferences::FloatReference variable;

private:
    void Update() override {
        const float volume = variable;
        mixer->SetFloat(parameterName,
                        volume > 0.0f ? 20.0f * std::log10(volume) : AudioMixer::SilentDecibels);
    }
};

}  // namespace OvridGame::UIElements
