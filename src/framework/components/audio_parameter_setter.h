#pragma once

#include <string>

#include "framework/variables/float_reference.h"
#include "platform/animation/animation_curve.h"
#include "platform/audio/audio_mixer.h"

namespace OvridGame::UIElements {

/// Drives a mixer parameter from a shared number, through a curve.
class AudioParameterSetter : public Component {
public:
    Ref<AudioMixer> mixer;
    std::string parameterName;
    VariablesReferences::FloatReference variable;
    VariablesReferences::FloatReference min;  ///< The value that reads the curve at time 0.
    VariablesReferences::FloatReference max;  ///< The value that reads it at time 1.
    AnimationCurve curve;

private:
    void Update() override {
        mixer->SetFloat(parameterName, curve.Evaluate(InverseLerp(min, max, variable)));
    }
};

}  // namespace OvridGame::UIElements
