#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/component.h"

namespace Platform {

/// Plays clips. Each keeps the pitch and the volume it began with, overlaps the others, and ignores a pause.
class AudioSource : public Component {
public:
    float pitch = 1.0f;     ///< 2 is an octave up, and twice as fast.
    Ref<AudioMixer> mixer;  ///< Optional.

    /// Silent with no clip, or while the source is inactive or disabled.
    void PlayOneShot(Ref<const AudioClip> clip) const;
};

}  // namespace Platform
