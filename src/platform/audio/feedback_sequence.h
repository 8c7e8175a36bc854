#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/haptics.h"
#include "platform/scene/component.h"

namespace Platform {

/// One thing that a `FeedbackSequence` does. Switch it off with `SetEnabled(false)`.
class FeedbackStep : public Component {
public:
    virtual void Play() = 0;
};

/// Plays a clip at a random pitch within a range.
class SoundStep : public FeedbackStep {
public:
    Ref<AudioClip> clip;
    float minPitch = 1.0f;
    float maxPitch = 1.0f;

    void Play() override;
};

class HapticStep : public FeedbackStep {
public:
    HapticKind kind = HapticKind::LightImpact;

    void Play() override { Haptics::Play(kind); }
};

/// The sounds and haptics that go with one happening.
class FeedbackSequence : public Component {
public:
    std::vector<Ref<FeedbackStep>> steps;

    /// Plays the enabled steps, in order, now.
    void Play() const;
};

}  // namespace Platform
