/*
 * Plays clips through sources and feedback sequences, and compares name, pitch and volume with
 * what reached the recorded device. The mixer's volume is read in decibels at the time of each
 * sound. A separate test evaluates animation curves without a game.
 */
#include "platform/animation/animation_curve.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/feedback_sequence.h"
#include "support/device_output.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;

class AudioTest : public GameTest {
protected:
    DeviceOutput device{game};
    AudioClip& ping = Resources::Add<AudioClip>("Sounds/ping");
};

TEST_F(AudioTest, ASourceSoundsAtItsPitchAndItsMixersVolumeWhileItIsActive) {
    auto& mixer = Resources::Add<AudioMixer>("Mixer");
    const Ref<AudioSource> source = Spawn<AudioSource>();
    source->mixer = mixer;
    source->pitch = 1.4f;
    // A parameter other than the volume must leave the first sound at full volume.
    mixer.SetFloat("Echo", -40.0f);
    source->PlayOneShot(ping);
    // Minus 20 decibels is 10 to the power of -1, or 0.1; minus 80 counts as complete silence, yet
    // the sound is still sent to the device.
    for (const float decibels : {-20.0f, -80.0f}) {
        mixer.SetFloat("Volume", decibels);
        source->PlayOneShot(ping);
    }
    source->PlayOneShot(nullptr);
    source->Owner().SetActive(false);
    source->PlayOneShot(ping);
    EXPECT_THAT(device.TakeSounds(),
                ElementsAre(FieldsAre("ping", 1.4f, 1.0f), FieldsAre("ping", 1.4f, FloatNear(0.1f, 1e-6f)),
                            FieldsAre("ping", 1.4f, 0.0f)));
}

TEST_F(AudioTest, AFeedbackSequencePlaysOnlyItsEnabledSteps) {
    SceneObject& object = SpawnObject("Feedback");
    auto& sound = object.Add<SoundStep>();
    sound.clip = ping;
    // Equal limits leave no range to pick from, so the pitch can be compared exactly.
    sound.minPitch = sound.maxPitch = 1.75f;
    auto& haptic = object.Add<HapticStep>();
    auto& sequence = object.Add<FeedbackSequence>();
    sequence.steps = {sound, haptic};

    sequence.Play();
    haptic.SetEnabled(false);
    sequence.Play();
    EXPECT_THAT(device.TakeSounds(),
                ElementsAre(FieldsAre("ping", 1.75f, 1.0f), FieldsAre("ping", 1.75f, 1.0f)));
    EXPECT_THAT(device.TakeHaptics(), ElementsAre(HapticKind::LightImpact));
}

TEST(AnimationCurveTest, FollowsItsKeysAndSlopesAndHoldsItsEnds) {
    // From 1 to 3 it is (time - 1) cubed; from there it falls in a straight line.
    const AnimationCurve curve{
        {{1.0f, 0.0f, 0.0f, 0.0f}, {3.0f, 8.0f, 12.0f, -2.0f}, {4.0f, 6.0f, -2.0f, 0.0f}}};
    // At 1.5 the cubic gives 0.5 cubed, 0.125; at 3.25 the line gives 8 - 2 * 0.25 = 7.5. Times 0
    // and 9 lie outside the keys and take the value of the nearest end.
    for (const auto& [time, value] :
         {std::pair{0.0f, 0.0f}, {1.5f, 0.125f}, {2.0f, 1.0f}, {3.0f, 8.0f}, {3.25f, 7.5f}, {9.0f, 6.0f}}) {
        EXPECT_NEAR(curve.Evaluate(time), value, 1e-5f) << time;
    }
    // A curve without keys evaluates to zero.
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

}  // namespace
}  // namespace Testing
