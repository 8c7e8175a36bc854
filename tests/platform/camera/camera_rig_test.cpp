/*
 * Places several virtual cameras and checks which one the real camera takes its view from, and how
 * it gets there. The highest priority wins, and changing it starts a glide from wherever the eye
 * is. Follow and noise stages on the same object then shape the position and the direction.
 */
#include "platform/camera/camera_rig.h"

#include "platform/graphics/camera.h"
#include "platform/time/time.h"
#include "support/test_game.h"

namespace Testing {
namespace {

class CameraRigTest : public GameTest {
protected:
    static Ref<VirtualCamera> SpawnViewpoint(float x, int priority) {
        return Spawn<VirtualCamera>([&](VirtualCamera& camera) {
            camera.priority = priority;
            camera.GetTransform().SetPosition({x, 0.0f, 0.0f});
            camera.Owner().Add<FollowStage>();
            camera.Owner().Add<NoiseStage>();
        });
    }

    Transform& eye = Spawn<Camera>()->GetTransform();
    Ref<VirtualCamera> here = SpawnViewpoint(10.0f, 10);
    Ref<VirtualCamera> there = SpawnViewpoint(20.0f, 9);
};

TEST_F(CameraRigTest, CutsToTheFirstViewThenGlidesEvenWhilePausedAndTurnsBackWithoutAJump) {
    game.Step();
    EXPECT_EQ(eye.Position().x, 10.0f);

    Time::SetScale(0.0f);
    there->priority = 11;
    // Halfway through the glide, the eye is midway between 10 and 20. Time is paused, so the glide
    // has to run on real time.
    game.Wait(0.3f);
    EXPECT_NEAR(eye.Position().x, 15.0f, 0.1f);

    here->priority = 12;
    game.Step();
    // The way back begins at 15, where the eye is now, not at 20.
    EXPECT_NEAR(eye.Position().x, 15.0f, 0.1f);
    game.Wait(0.6f);
    EXPECT_EQ(eye.Position().x, 10.0f);

    // With the current view gone there is nothing to glide from, so the eye is at 20 within two
    // frames.
    here->Owner().Destroy();
    game.Step(2);
    EXPECT_EQ(eye.Position().x, 20.0f);
}

TEST_F(CameraRigTest, FollowsAtItsOffsetAndShakesOnlyWhileTheNoiseHasGain) {
    here->follow = here->lookAt = SpawnObject("Runner", {1.0f, 2.0f, 3.0f}).transform;
    here->Owner().Get<FollowStage>()->followOffset = {0.0f, 3.0f, -4.0f};
    game.Step();
    EXPECT_THAT(eye.Position(), IsNear(Vec3(1.0f, 5.0f, -1.0f)));
    // The way from the eye to the target is (0, -3, 4), of length 5, which gives these numbers.
    const Vec3 steady(0.0f, -0.6f, 0.8f);
    EXPECT_THAT(eye.Forward(), IsNear(steady));

    here->Owner().Get<NoiseStage>()->amplitudeGain = 5.0f;
    game.Step(2);
    EXPECT_THAT(eye.Forward(), testing::Not(IsNear(steady)));
    here->Owner().Get<NoiseStage>()->amplitudeGain = 0.0f;
    game.Step();
    EXPECT_THAT(eye.Forward(), IsNear(steady));
}

}  // namespace
}  // namespace Testing
