/*
 * Plays a clip with the mixer's gain as it is at that moment, or 1 without a mixer.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/sound.h"

namespace Platform {

void AudioSource::PlayOneShot(Ref<const AudioClip> clip) const {
    if (IsActiveAndEnabled()) PlayOnDevice({clip, pitch, mixer ? mixer->Gain() : 1.0f});
}

}  // namespace Platform
