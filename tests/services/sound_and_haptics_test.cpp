/*
 * Checks when sounds, haptics and vibrations really reach the device. The fixture spawns a sound
 * manager, a feedback manager and the player's on/off switches; tests send requests at chosen
 * moments and read back what the simulated device received. Reading with a Take call also clears
 * the list, so each check sees what came since the last one.
 */
#include "content/sounds/sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/feedback_sequence.h"
#include "services/feedback_manager.h"
#include "services/persist_manager.h"
#include "services/sound_manager.h"
#include "services/tactra_extensions.h"
#include "support/device_output.h"

namespace Testing {
namespace {

using namespace OvridGame::Managers;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

class SoundAndHapticsTest : public GameTest {
protected:
    void SetUp() override {
        sounds = Spawn<SoundManager>([this](SoundManager& made) {
            source = made.Owner().Add<AudioSource>();
            made.sounds = {{"click", Content::ClickSound()}, {"Drip", Content::DripSound()}};
            // Many step lengths below are chosen around this 0.1 s: one step of 0.06 s is too
            // soon, two are enough.
            made.soundBetweenDuration = 0.1f;
            made.maXpinch = 1.5f;
        });
        feedback = Spawn<FeedbackManager>();
        switches = Spawn<PersistManager>();
        // Lets more than one interval pass, so that a test's first request is not blocked by the
        // start.
        game.Wait(0.2f);
    }

    DeviceOutput device{game};
    Ref<AudioSource> source;
    Ref<SoundManager> sounds;
    Ref<FeedbackManager> feedback;
    Ref<PersistManager> switches;
};

TEST_F(SoundAndHapticsTest, AnySoundBlocksEveryOtherForTheInterval) {
    sounds->PlaySound("no such sound");
    game.Step(1, 0.06f);
    sounds->PlaySound("Drip");
    game.Step(1, 0.06f);
    feedback->PlaySound();

    EXPECT_THAT(device.TakeSoundNames(), ElementsAre("click"));
    // The pitch climbs by 0.2 per accepted request: the unknown name takes it from 1.0 to 1.2 and
    // the click to 1.4. Had the dropped Drip counted, it would be 1.6.
    EXPECT_FLOAT_EQ(source->pitch, 1.4f);  // The unknown name took a step; the dropped request did not.
}

TEST_F(SoundAndHapticsTest, PitchClimbsPastItsLimitOnceAndFallsBackAfterASecondOfQuiet) {
    std::vector<float> pitches;
    // Each value is the quiet time after a sound. With the limit at 1.5, a pitch of 1.4 may still
    // climb and reaches 1.6, where it stays; only the 1.1 s pause is long enough to bring it back
    // to 1.0.
    for (const float pause : {0.9f, 0.9f, 0.9f, 0.9f, 1.1f, 0.0f}) {
        sounds->PlaySound("Drip");
        pitches.push_back(device.TakeSounds().at(0).pitch);
        game.Wait(pause);
    }
    EXPECT_THAT(pitches, ElementsAre(1.0f, FloatEq(1.2f), FloatEq(1.4f), FloatEq(1.6f), FloatEq(1.6f), 1.0f));

    // With isRevert set, the pitch to return to after the quiet is 3 instead of 1.
    sounds->isRevert = true;
    game.Wait(1.1f);
    EXPECT_EQ(source->pitch, 3.0f);
}

TEST_F(SoundAndHapticsTest, AHapticThatComesTooSoonIsDroppedAndDelaysNothing) {
    feedback->OnLevelSuccess();
    game.Step(1, 0.06f);
    feedback->OnLevelFail();
    game.Step(1, 0.06f);
    // Comes 0.12 s after the success but only 0.06 s after the dropped request. It plays because a
    // dropped request does not restart the interval.
    feedback->GenerateHaptic(HapticType::SoftImpact);

    EXPECT_THAT(device.TakeHaptics(), ElementsAre(HapticKind::Success, HapticKind::SoftImpact));
}

TEST_F(SoundAndHapticsTest, RequestsJustTheIntervalApartAllPlay) {
    for (int i = 0; i < 50; ++i) {
        feedback->OnClick();
        feedback->PlaySound();
        // Six frames last just as long as the interval. Summed frame times can round to slightly
        // less, so fifty rounds show whether a request is ever lost to that.
        game.Step(6);
    }
    EXPECT_EQ(device.TakeHaptics().size(), 50U);
    EXPECT_EQ(device.TakeSounds().size(), 50U);
}

TEST_F(SoundAndHapticsTest, SwitchedOffNothingStartsButAVibrationCanStillBeStopped) {
    feedback->SyringeContinuesHaptic(1.2f);
    EXPECT_EQ(device.TakeVibrations().at(0).seconds, 1.2f);
    switches->SetSoundsEnabled(false);
    switches->SetHapticsEnabled(false);

    sounds->PlaySound("Drip");
    feedback->OnClick();
    feedback->SyringeContinuesHaptic(1.2f);
    // The stop must get through with haptics off, or a vibration begun before the switch was
    // turned would run on.
    feedback->StopContinuesHaptic();

    EXPECT_THAT(device.TakeSoundNames(), IsEmpty());
    EXPECT_THAT(device.TakeVibrations(),
                ElementsAre(testing::Field(&Vibration::command, Vibration::Command::StopContinuous)));
}

TEST_F(SoundAndHapticsTest, EachSwitchSurvivesAKillOnItsOwn) {
    switches->SetHapticsEnabled(false);
    game.Start({});
    // The restart leaves the fixture's references pointing at the old run, so the objects are
    // spawned again before the switches are read.
    SetUp();
    EXPECT_TRUE(switches->SoundsEnabled());
    EXPECT_FALSE(switches->HapticsEnabled());
}

TEST_F(SoundAndHapticsTest, ASequenceKeepsItsSoundAndFollowsTheHapticsSwitch) {
    const auto sequence = Spawn<FeedbackSequence>([](FeedbackSequence& made) {
        auto& sound = made.Owner().AddChild("Sound").Add<SoundStep>();
        sound.clip = Content::ClickSound();
        made.steps = {sound, made.Owner().AddChild("Haptic").Add<HapticStep>()};
    });
    // Off comes first, to show that a skipped haptic step works again once the switch is back on.
    // No time passes between the rounds, yet the click plays in both, so the sound manager's
    // interval does not hold the sequence back.
    for (const bool isOn : {false, true}) {
        switches->SetHapticsEnabled(isOn);
        TactraExtensions::PlayFeedbacksHapticEnabled(*sequence);
        EXPECT_THAT(device.TakeSoundNames(), ElementsAre("click"));
        EXPECT_EQ(device.TakeHaptics().size(), isOn ? 1U : 0U);
    }
}

}  // namespace
}  // namespace Testing
