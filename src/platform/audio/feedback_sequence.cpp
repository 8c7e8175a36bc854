/*
 * Plays the steps of a sequence, skipping empty and disabled ones; a sound step draws a new pitch
 * each time.
 */
#include "platform/audio/feedback_sequence.h"

#include "platform/audio/sound.h"
#include "platform/math/random.h"

namespace Platform {

void SoundStep::Play() {
    PlayOnDevice({clip, Random::Range(minPitch, maxPitch)});
}

void FeedbackSequence::Play() const {
    for (const Ref<FeedbackStep>& step : steps) {
        if (step && step->IsEnabled()) step->Play();
    }
}

}  // namespace Platform
