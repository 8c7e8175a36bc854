/*
 * Plays the example runner level with a simulated finger and checks steering, obstacles, pickups,
 * the finish and the camera's frame. The fixture starts the project, and the tests find objects by
 * name or type and compare positions as frames pass. Swipe moves the pressed finger and Steer
 * repeats it to chase a moving x, which is how the long test runs into each obstacle. Running
 * begins with the first touch, so a test that needs motion has to press or tap first.
 */
#include <limits>
#include <set>

#include "examples/runner/road.h"
#include "examples/runner/runner_project.h"
#include "framework/settings/game_settings.h"
#include "game/levels/level_manager.h"
#include "platform/camera/virtual_camera.h"
#include "platform/physics/collider.h"
#include "platform/spline/spline.h"
#include "runner/collectible.h"
#include "runner/obstacle_manager.h"
#include "runner/player.h"
#include "runner/relative_follower.h"
#include "services/collectible_manager.h"
#include "support/device_output.h"
#include "support/widgets.h"

namespace Testing {
namespace {

using namespace Game::Scripts::Play;
using namespace OvridGame::Levels;
using namespace OvridGame::Managers;
using Collectibles::Collectible;
using Game::Settings::GameSettings;
using Obstacles::Obstacle;
using testing::ElementsAre;

/// Plays the example.
class RunnerTest : public GameTest {
protected:
    RunnerTest() {
        game.Start(Examples::RunnerProject());
        game.Wait(0.2f);
    }

    static Level::State State() { return LevelManager::Instance().CurrentLevel()->state; }
    static Vec3 PlaceOf(std::string_view name) { return FindByName(name)->transform.Position(); }
    // The heading about the vertical axis in degrees: 0 along +z, positive towards +x, so a
    // forward of (1, 0, 1) gives 45.
    static float Tilt() {
        const Vec3 heading = FindByName("Cart")->transform.Forward();
        return Degrees(std::atan2(heading.x, heading.z));
    }

    void Swipe(float pixelsPerFrame, int frames) {
        for (int i = 0; i < frames; ++i) game.MoveTo(Input::MousePosition() + Vec2(pixelsPerFrame, 0));
    }

    /// With the finger down, steers towards `x()` until the runner is past `z`.
    void Steer(const std::function<float()>& x, float z) {
        // The frame limit and the state check end the loop if the runner stalls or the level is
        // over before it gets past z.
        for (int frame = 0; frame < 1000 && PlaceOf("Player").z < z && State() == Level::State::Started;
             ++frame) {
            // One frame of swipe in proportion to the gap, measured anew each time: a gap of 0.5
            // moves the finger 30 pixels.
            Swipe((x() - PlaceOf("SteeringTarget").x) * 60, 1);
        }
    }

    const Vec2 finger{270, 300};
    DeviceOutput device{game};
};

TEST_F(RunnerTest, PlaysFromTheFirstTouchThroughEveryObstacleToTheNextLevel) {
    game.Wait(1);
    EXPECT_EQ(PlaceOf("Follower"), Vec3());
    EXPECT_TRUE(IsShown("TutorialPanel"));
    EXPECT_FALSE(IsShown("Joystick"));
    // Counted before the run, for comparison with what is left at the finish and what the next
    // level brings.
    const std::size_t pickups = FindAllOfType<Collectible>().size();

    game.Press(finger);
    game.Wait(1);
    EXPECT_NEAR(PlaceOf("Follower").z, 8, 0.2f);
    EXPECT_FALSE(IsShown("TutorialPanel"));

    std::set<Obstacle::Type> typesHit;
    const NoiseStage& shake = *FindOfType<NoiseStage>();
    // The list has to follow the road. For an obstacle already behind the runner, Steer would
    // return at once and no shake would be recorded.
    for (const Ref<Obstacle>& obstacle : Obstacles::ObstacleManager::Instance().obstacles) {
        SCOPED_TRACE(obstacle->Name());
        const Collider& hazard = *obstacle->model->Owner().Get<Collider>();
        // Worked out afresh on each call because the collider may be moving. It gives the
        // collider's centre in world space.
        const auto hazardX = [&] { return hazard.GetTransform().TransformPoint(hazard.center).x; };
        float strongestShake = 0;
        Steer(
            [&] {
                // Steer calls this once per frame, so it also serves to record the peak of a shake
                // that may have faded by the time Steer returns.
                strongestShake = std::max(strongestShake, shake.amplitudeGain);
                return hazardX();
            },
            obstacle->GetTransform().Position().z + 3);
        EXPECT_GT(strongestShake, 4);
        EXPECT_THAT(device.TakeHaptics(), testing::Contains(HapticKind::Warning));
        typesHit.insert(obstacle->type);
    }
    // The set drops repeats, so this means five different types were hit.
    EXPECT_EQ(typesHit.size(), 5U);
    EXPECT_LT(FindAllOfType<Collectible>().size(), pickups);
    EXPECT_EQ(CollectibleManager::Instance().GetMoneyAmount(), 0);
    game.Release();

    ASSERT_TRUE(game.WaitUntil([] { return IsShown("SuccessPanel"); }));
    EXPECT_THAT(device.TakeHaptics(), ElementsAre(HapticKind::Success));
    const Vec3 stop = PlaceOf("Player");
    EXPECT_NEAR(stop.z, Examples::FinishZ + 3, 1);
    game.Wait(1);
    EXPECT_EQ(PlaceOf("Player"), stop);
    // The runner has stopped but the Follower goes on: at about 8 units a second, one second
    // carries it past the 7 asked for.
    EXPECT_GT(PlaceOf("Follower").z, stop.z + 7);

    TapWidget(game, "NextButton");
    game.Wait(0.5f);
    EXPECT_EQ(State(), Level::State::Loaded);
    EXPECT_FALSE(IsShown("SuccessPanel"));
    EXPECT_EQ(TextOf("LevelTitle"), "LEVEL 2");
    EXPECT_EQ(FindAllOfType<Collectible>().size(), pickups);
    EXPECT_LT(PlaceOf("MainCamera").z, 0);

    game.Tap(finger);
    EXPECT_TRUE(game.WaitUntil([] { return IsShown("SuccessPanel"); }, 15));
}

TEST_F(RunnerTest, SwipesSteerWithinTheLimitsAndTheModelTiltsWithThem) {
    game.Press(finger);
    // 200 pixels to the left are enough to put the target exactly on its limit of -2.1, while the
    // Player is still on its way.
    Swipe(-10, 20);
    EXPECT_NEAR(Tilt(), -20, 0.5f);
    EXPECT_EQ(PlaceOf("SteeringTarget").x, -2.1f);
    EXPECT_GT(PlaceOf("Player").x, -2.05f) << "it glides there";

    game.Wait(0.5f);
    EXPECT_NEAR(PlaceOf("Player").x, -2.1f, 0.01f);
    EXPECT_NEAR(Tilt(), -2, 0.5f) << "a still finger straightens it, at a fifth of the rate";

    Swipe(20, 20);
    // Twice the swipe speed gives the same 20 degrees as before.
    EXPECT_NEAR(Tilt(), 20, 0.5f);
    game.Release();
    game.Wait(1.5f);
    EXPECT_NEAR(Tilt(), 0, 0.2f);
    EXPECT_NEAR(PlaceOf("Player").x, 2.1f, 0.01f);
}

TEST_F(RunnerTest, TheDeadZoneAndTheTwoSwitchesKeepItInLine) {
    GameSettings::Current()->relativeSwipeDeadZone = 0.05f;
    RelativeFollower& target = *FindOfType<RelativeFollower>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A swipe of exactly the dead zone does not count yet, in either direction. Neither does a
    // vertical one or one that is not a number.
    for (const Vec2& swipe : {Vec2(0.05f, 0), Vec2(-0.05f, 0), Vec2(0, 9), Vec2(nan, 0)}) {
        target.TranslatePosition(swipe);
        EXPECT_EQ(PlaceOf("SteeringTarget"), Vec3());
    }
    // The vertical 9 is dropped and the sideways part moves the target to -1.4. The second call
    // comes after the switch is set and must not change that.
    target.TranslatePosition({-0.1f, 9});
    target.ignoreTranslate = true;
    target.TranslatePosition({1, 0});
    EXPECT_THAT(PlaceOf("SteeringTarget"), IsNear(Vec3(-1.4f, 0, 0)));

    FindOfType<Player>()->ignoreTranslate = true;
    game.Press(finger);
    Swipe(10, 20);
    // The target still stands at -1.4, so an x of exactly 0 shows that the Player's own switch
    // stops it from following.
    EXPECT_EQ(PlaceOf("Player").x, 0);
    EXPECT_EQ(Tilt(), 0);
}

TEST_F(RunnerTest, TheFrameClosesAShareOfTheGapToTheFollowerAndTurnsWithIt) {
    // Straight for the first 6 units and then bending towards +x, so that the Follower's heading
    // changes as it runs.
    FindByName("Path")->Get<Spline>()->SetPoints({{}, {0, 0, 6}, {6, 0, 12}, {12, 0, 12}});
    const Transform& follower = FindByName("Follower")->transform;
    const Transform& frame = FindByName("Frame")->transform;
    game.Tap(finger);
    game.Wait(1.0f);
    ASSERT_GT(follower.Forward().x, 0.3f) << "on the bend";

    // The share is taken between 0 and 1: more catches up at once, less stands still.
    for (const auto& [share, closed] : {std::pair{0.2f, 0.2f}, {4.0f, 1.0f}, {-1.0f, 0.0f}}) {
        SCOPED_TRACE(share);
        GameSettings::Current()->relativeFollowDelay = share;
        // These are read before the step, because the expected place is measured from where both
        // stood then. With a share of 0.2, a gap of 10 closes by 2.
        const Vec3 from = frame.LocalPosition();
        const Vec3 towards = follower.LocalPosition();
        const Vec3 heading = follower.Forward();
        game.Step();
        EXPECT_THAT(frame.LocalPosition(), IsNear(Lerp(from, towards, closed)));
        EXPECT_THAT(frame.Forward(), IsNear(heading));
    }
}

TEST_F(RunnerTest, AFinishedLevelIsNotWonByCrossingTheLine) {
    game.Tap(finger);
    // The level is failed before the Frame is put on the finish, so a win there would overwrite
    // the state checked below.
    LevelManager::Instance().FailCurrentLevel();
    FindByName("Frame")->transform.SetPosition(PlaceOf("Finish"));
    game.Wait(0.2f);
    EXPECT_EQ(State(), Level::State::Failed);
}

TEST_F(RunnerTest, APickupTakesItsItemByTypeNumberAndYieldsOnlyToThePlayer) {
    const Ref<Collectible> pickup = FindOfType<Collectible>();
    auto& items = CollectibleManager::Instance().allCollectableItems;
    // The position in the list is the type number: the pickup finds "Money" at 1. Once the list is
    // cut to one entry, 1 is out of range and the item becomes empty.
    items = {Resources::Add<CollectibleItem>("None"), Resources::Add<CollectibleItem>("Money")};
    pickup->UpdateCollectibleItem();
    EXPECT_EQ(pickup->collectableItem, items[1]);
    items.pop_back();
    pickup->UpdateCollectibleItem();
    EXPECT_FALSE(pickup->collectableItem);

    // Without its tag the Player no longer counts as one, so the pickup must survive the contact.
    FindByName("Player")->tag.clear();
    FindByName("Frame")->transform.SetPosition(pickup->GetTransform().Position());
    game.Wait(0.2f);
    EXPECT_TRUE(pickup);
}

TEST_F(RunnerTest, WithNoFollowerTheFrameSaysSoOnceAndStandsStill) {
    LevelManager::Instance().RestartCurrentLevel();
    // Removed before the first touch, so the run starts with nothing to follow. One error is
    // expected for the whole second, not one for each frame.
    FindByName("Follower")->DestroyNow();
    game.Step();
    game.Tap(finger);
    game.Wait(1);
    EXPECT_EQ(State(), Level::State::Started);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(testing::StartsWith("Frame: ")));
    EXPECT_EQ(PlaceOf("Player"), Vec3());
}

}  // namespace
}  // namespace Testing
