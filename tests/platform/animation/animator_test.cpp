/*
 * Drives two half-second clips that write their progress into one number and count their endings.
 * A trigger asks for a clip, and the clip advances as the game steps, on scaled or real time. The
 * last test needs no clip and reads damped floats through the blend callback.
 */
#include "platform/animation/animator.h"

#include "platform/time/time.h"
#include "support/test_game.h"

namespace Testing {
namespace {

class AnimatorTest : public GameTest {
protected:
    AnimatorTest() {
        animator->AddClip("Open", 0.5f, [this](float progress) { size = progress; }).finished.Add([this] {
            ++opened;
        });
        animator->AddClip("Close", 0.5f, [this](float progress) { size = 1 - progress; })
            .finished.Add([this] {
                ++closed;
                // Closing ends by switching off its own object, so a test has to activate it again
                // before going on.
                animator->Owner().SetActive(false);
            });
    }

    Ref<Animator> animator = Spawn<Animator>();
    // Outside the range from 0 to 1, so it shows that no clip has run yet.
    float size = -1;
    int opened = 0;
    int closed = 0;
};

TEST_F(AnimatorTest, ATriggerWaitsForTheObjectAndOnlyRealTimeRunsWhilePaused) {
    animator->Owner().SetActive(false);
    animator->SetTrigger("Open");
    Time::SetScale(0);
    game.Wait(1);
    EXPECT_EQ(size, -1);

    animator->Owner().SetActive(true);
    game.Wait(1);
    // The waiting clip starts now, but stays at progress 0 because scaled time stands still.
    EXPECT_EQ(size, 0);

    animator->usesRealTime = true;
    game.Wait(0.25f);
    EXPECT_NEAR(size, 0.5f, 0.001f);
    game.Wait(1);
    EXPECT_EQ(size, 1);
    EXPECT_EQ(opened, 1);
}

TEST_F(AnimatorTest, AnotherClipCutsInButARepeatedTriggerNeitherRestartsNorLingers) {
    animator->SetTrigger("Open");
    game.Wait(0.25f);
    // Thirty frames are the clip's full half second, so a trigger that restarted it would keep it
    // from ending.
    for (int frame = 0; frame < 30; ++frame) {
        animator->SetTrigger("Close");
        game.Step();
    }
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(size, 0);

    animator->Owner().SetActive(true);
    game.Wait(1);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_THROW(animator->SetTrigger("Wave"), ArgumentOutOfRangeError);
}

TEST_F(AnimatorTest, ADampedFloatApproachesAtOneRateWhateverTheStep) {
    animator->blend = [this](const Animator& self) { size = self.GetFloat("Fine"); };
    animator->SetFloat("Coarse", 2, 0.1f, 0.1f);
    for (int i = 0; i < 10; ++i) animator->SetFloat("Fine", 2, 0.1f, 0.01f);
    game.Step();
    // One step of 0.1 s and ten of 0.01 s both cover 1 - 1/e, or 0.632, of the way to 2.
    EXPECT_NEAR(size, 2 * 0.632f, 0.001f);
    EXPECT_NEAR(animator->GetFloat("Coarse"), size, 0.001f);
}

}  // namespace
}  // namespace Testing
