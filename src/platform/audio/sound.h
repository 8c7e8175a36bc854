#pragma once

#include "platform/audio/audio_clip.h"

namespace Platform {

/// One playing of a clip, as the device is asked for it; see `Environment::soundSink`.
struct Sound {
    Ref<const AudioClip> clip;
    float pitch = 1.0f;  ///< 2 is an octave up, and twice as fast.
    float gain = 1.0f;
};

/// Hands the sound to the device. One with no clip is dropped.
void PlayOnDevice(const Sound& sound);

}  // namespace Platform
