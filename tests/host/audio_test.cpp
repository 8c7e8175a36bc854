/*
 * Plays sounds through the real voices into an OpenAL loopback device, which renders into memory
 * on request, so that pitch, loudness and length can be measured from the samples. The fixture
 * sends the game's sounds to those voices, and each listen moves the mix on by one second and sums
 * it up. Two further tests listen to nothing: one drives a speaker whose card cannot be opened,
 * the other asks a rumble plan for its strength at chosen times.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "content/sounds/sounds.h"
#include "host/audio/speaker.h"
#include "host/audio/voices.h"
#include "host/vibration/rumble_plan.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int SampleRate = 44100;

struct Recording {
    float peak = 0.0f;
    float seconds = 0.0f;  ///< To the last sample that can be heard.
    // Counts each change from low to high among the audible samples. The wave is taken as low at
    // first, so a sound that starts high counts at once.
    int cycles = 0;
};

/// The game's sounds, mixed for real and read back in place of a sound card.
class LoopbackTest : public GameTest {
protected:
    LoopbackTest() {
        game.App().Surroundings().soundSink = [this](const Sound& sound) { _voices.Play(sound); };
    }

    Recording ListenForASecond() {
        std::vector<float> samples(SampleRate);
        alcRenderSamplesSOFT(_device, samples.data(), SampleRate);
        Recording heard;
        bool isHigh = false;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Quiet samples are skipped before the state is touched, so noise around zero adds no
            // cycles and trailing silence does not lengthen the sound.
            if (std::abs(samples[i]) < 0.003f) continue;
            heard.peak = std::max(heard.peak, std::abs(samples[i]));
            heard.seconds = static_cast<float>(i) / SampleRate;
            // The exchange hands back the old state and stores the new one, which the right side
            // then reads: only low to high counts.
            if (!std::exchange(isHigh, samples[i] > 0.0f) && isHigh) ++heard.cycles;
        }
        return heard;
    }

    Ref<AudioSource> source = Spawn<AudioSource>();

private:
    // One float for each frame, which is what the buffer in ListenForASecond holds; the zero ends
    // the list.
    static constexpr ALCint Format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                        ALC_MONO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,
                                        ALC_FREQUENCY,
                                        SampleRate,
                                        0};

    // Must stay above the voices: members are initialised in this order, and the voices take the
    // device.
    ALCdevice* _device = alcLoopbackOpenDeviceSOFT(nullptr);
    Host::Voices _voices{_device, Format};
};

TEST_F(LoopbackTest, AClipIsHeardAtItsPitchAndItsMixersVolume) {
    const AudioClip& tone = Resources::Add<AudioClip>("400 Hz for half a second", [](AudioClip& clip) {
        clip.sampleRate = 8000;
        // 4000 samples at 8000 a second last half a second. A step of 0.1 pi makes 20 samples a
        // cycle, and 8000 / 20 = 400 Hz.
        for (int i = 0; i < 4000; ++i)
            clip.samples.push_back(static_cast<std::int16_t>(10000 * std::sin(Pi * 0.1f * i)));
    });
    source->mixer = Resources::Add<AudioMixer>("Mixer");
    source->PlayOneShot(tone);
    const Recording plain = ListenForASecond();
    // Divides by the audible time, not by the second rendered: some 200 cycles in 0.5 s give 400.
    EXPECT_NEAR(plain.cycles / plain.seconds, 400.0f, 8.0f);

    source->pitch = 1.6f;
    // In decibels: 10 to the power of -6.02 / 20 is 0.5, the ratio of the peaks expected below.
    source->mixer->SetFloat("Volume", -6.02f);
    source->PlayOneShot(tone);
    const Recording changed = ListenForASecond();
    EXPECT_NEAR(changed.cycles / changed.seconds, 640.0f, 12.0f);
    EXPECT_NEAR(changed.peak / plain.peak, 0.5f, 0.03f);

    // Both start before the same render, so they overlap in phase and their peaks add up.
    source->PlayOneShot(tone);
    source->PlayOneShot(tone);
    EXPECT_NEAR(ListenForASecond().peak / changed.peak, 2.0f, 0.1f);
}

TEST_F(LoopbackTest, TheGamesSoundsAreShortAndAudibleAtEveryPitch) {
    for (const AudioClip* clip : {&Content::ClickSound(), &Content::DripSound()}) {
        EXPECT_NEAR(clip->samples.front(), 0, 10);  // A step at either end would pop.
        EXPECT_NEAR(clip->samples.back(), 0, 10);
        for (source->pitch = 0.5f; source->pitch < 3.1f; source->pitch += 0.25f) {
            SCOPED_TRACE(fmt::format("{} at {}", clip->Name(), source->pitch));
            source->PlayOneShot(clip);
            const Recording heard = ListenForASecond();
            EXPECT_NEAR(heard.peak, 0.4f, 0.25f);
            // Well within the second rendered, so nothing of this sound is left to disturb the
            // measurement at the next pitch.
            EXPECT_LT(heard.seconds, 0.35f);
            EXPECT_LT(heard.cycles / heard.seconds, 2500.0f);
        }
    }
}

TEST_F(GameTest, NoSoundCardMeansOneWarningAndNothingElse) {
    testing::internal::CaptureStderr();
    Host::Speaker speaker("No such card");
    std::vector<std::string> warnings;
    // The warning may take a while to come, so this polls for at least ten seconds before giving
    // up.
    for (int tries = 0; tries < 5000 && warnings.empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        speaker.Play({Content::ClickSound()});
        speaker.Update();
        warnings = game.TakeWarnings();
    }
    // A sound played after the warning must not bring a second one.
    speaker.Play({Content::ClickSound()});
    speaker.Update();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("No sound card")));
    EXPECT_THAT(game.TakeWarnings(), ElementsAre());
}

TEST(RumblePlanTest, AOneShotRidesOnTheContinuousHapticAndOutlastsItsStop) {
    using Command = Vibration::Command;
    Host::RumblePlan plan;
    plan.Add({.command = Command::Continuous, .intensity = 0.2f, .seconds = 2.0f}, 10.0);
    // Without a plain fallback this impact adds nothing: the strength at 10.5 stays that of the
    // continuous haptic, which ends at 10.0 + 2.0 = 12.0.
    plan.Add({.kind = HapticKind::HeavyImpact, .plainFallback = false}, 10.5);
    EXPECT_EQ(plan.At(10.5).strength, 0.2f);
    EXPECT_EQ(plan.At(12.0).strength, 0.0f);

    // Success is felt as separate pulses: one at 11.0, a gap at 11.05, where only the continuous
    // 0.2 is left, and another at 11.12.
    plan.Add({.kind = HapticKind::Success, .plainFallback = true}, 11.0);
    EXPECT_GT(plan.At(11.0).strength, 0.2f);
    EXPECT_EQ(plan.At(11.05).strength, 0.2f);
    // The stop takes away the continuous part from its own time on, but not the pulse still to
    // come.
    plan.Add({.command = Command::StopContinuous}, 11.05);
    EXPECT_EQ(plan.At(11.05).strength, 0.0f);
    EXPECT_GT(plan.At(11.12).strength, 0.2f);
}

}  // namespace
}  // namespace Testing
