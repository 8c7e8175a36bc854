#include "content/sounds/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/assets/resources.h"
#include "platform/math/math.h"

namespace Content {
namespace {

/// A struck tone that glides from one frequency to another as it dies away. Tones are low and nearly
/// pure, so that they stay round when played three times as high.
struct Tone {
    float seconds;
    float startHertz;
    float endHertz;
    float glideSeconds;  ///< Time constant, as are the next two.
    float attackSeconds;
    float decaySeconds;
    float overtoneRatio;
    float overtoneLevel;
    float level;  ///< Leaves room for several to overlap.
};

void Synthesise(const Tone& tone, AudioClip& clip) {
    const float sampleSeconds = 1.0f / static_cast<float>(clip.sampleRate);
    clip.samples.resize(static_cast<std::size_t>(tone.seconds / sampleSeconds));
    float phase = 0.0f;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const float time = static_cast<float>(i) * sampleSeconds;
        const float decay = std::exp(-time / tone.decaySeconds);
        const float attack = 1.0f - std::exp(-time / tone.attackSeconds);
        const float release = InverseLerp(tone.seconds, tone.seconds * 0.7f, time);  // No pop at the end.
        const float wave =
            std::sin(phase) + tone.overtoneLevel * decay * std::sin(phase * tone.overtoneRatio);
        const float sample = std::clamp(tone.level * attack * decay * release * wave, -1.0f, 1.0f);
        clip.samples[i] = static_cast<std::int16_t>(sample * std::numeric_limits<std::int16_t>::max());

        const float hertz = Lerp(tone.endHertz, tone.startHertz, std::exp(-time / tone.glideSeconds));
        phase += 2.0f * Pi * hertz * sampleSeconds;
    }
}

AudioClip& ClipOf(std::string_view path, const Tone& tone) {
    return Resources::Obtain<AudioClip>(path, [&](AudioClip& clip) { Synthesise(tone, clip); });
}

}  // namespace

AudioClip& ClickSound() {
    return ClipOf("Sounds/click", {.seconds = 0.07f,
                                   .startHertz = 900.0f,
                                   .endHertz = 560.0f,
                                   .glideSeconds = 0.006f,
                                   .attackSeconds = 0.0007f,
                                   .decaySeconds = 0.014f,
                                   .overtoneRatio = 2.4f,
                                   .overtoneLevel = 0.3f,
                                   .level = 0.55f});
}

// The bubble that a drop leaves rings higher as it rises.
AudioClip& DripSound() {
    return ClipOf("Sounds/Drip", {.seconds = 0.16f,
                                  .startHertz = 290.0f,
                                  .endHertz = 760.0f,
                                  .glideSeconds = 0.055f,
                                  .attackSeconds = 0.003f,
                                  .decaySeconds = 0.036f,
                                  .overtoneRatio = 2.0f,
                                  .overtoneLevel = 0.15f,
                                  .level = 0.42f});
}

}  // namespace Content
