/*
 * Checks where an obstacle's model is, and how it is turned, at chosen moments of game time. Make
 * spawns an obstacle with linear easing and one second for a leg or half turn, so that expected
 * places and angles are simple fractions. The tests then cover travelling, turning, swinging,
 * missing waypoints, and a change of type or model in mid-motion.
 */
#include "runner/obstacle.h"

#include "support/test_game.h"

namespace Testing {
namespace {

using namespace Game::Scripts::Play::Obstacles;

// Each point lies four units from the origin on its own axis, so a quarter of the way to A is (1,
// 0, 0).
const Vec3 A{4, 0, 0};
const Vec3 B{0, 0, 4};
const Vec3 C{0, 4, 0};

class ObstacleTest : public GameTest {
protected:
    /// One second for a leg or a half turn; its model starts at (8, 8, 8).
    static Ref<Obstacle> Make(Obstacle::Type type, std::vector<Vec3> waypoints = {A, B}) {
        return Spawn<Obstacle>([&](Obstacle& obstacle) {
            // Far from the origin, so that mixing up world and local coordinates would show as an
            // error of 100.
            obstacle.GetTransform().SetPosition({100, 0, 0});
            obstacle.type = type;
            obstacle.speed = 1;
            obstacle.easeType = Ease::Linear;
            obstacle.moving.waypoints = waypoints;
            obstacle.model = obstacle.Owner().AddChild("Model", {.position = Vec3(8)}).transform;
        });
    }
};

TEST_F(ObstacleTest, GoesToTheOriginAndThenRoundItsWaypoints) {
    // Each case pairs a route with its stops at whole seconds. The model first goes to the origin.
    // If the origin is itself a waypoint, the route goes on from there: with A, origin, B the next
    // stop is B, not A.
    const std::pair<std::vector<Vec3>, std::vector<Vec3>> cases[] = {
        {{A, B, C}, {{}, A, B, C, A, B}},
        {{A, {}, B}, {{}, B, A, {}, B}},
        {{A}, {{}, A, A}},
    };
    for (const auto& [waypoints, stops] : cases) {
        const auto obstacle = Make(Obstacle::Type::Moving, waypoints);
        for (const Vec3& stop : stops) {
            game.Wait(1);
            EXPECT_THAT(obstacle->model->LocalPosition(), IsNear(stop));
        }
    }
}

TEST_F(ObstacleTest, WithNoWaypointsItSaysSoOnceAndStandsStill) {
    for (const Obstacle::Type type : {Obstacle::Type::Moving, Obstacle::Type::Both}) {
        const auto obstacle = Make(type, {});
        // Long enough for two full legs, yet exactly one error is expected.
        game.Wait(2.5f);
        EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::StartsWith("Obstacle: ")));
        EXPECT_EQ(obstacle->model->LocalPosition(), Vec3(8));
        EXPECT_EQ(obstacle->model->Rotation(), Quat());
    }
}

TEST_F(ObstacleTest, RepeatsAHalfTurnAboutItsAxisWhileItTravels) {
    const std::pair<Rotating::Angles, Vec3> cases[] = {{Rotating::Angles::X, Axis::Right},
                                                       {Rotating::Angles::Y, Axis::Up},
                                                       {Rotating::Angles::Z, Axis::Forward}};
    for (const auto& [angles, axis] : cases) {
        const auto obstacle = Make(Obstacle::Type::Both);
        obstacle->rotating.angles = angles;
        // The first second is a whole half turn and the leg to the origin. The remaining quarter
        // gives 45 degrees and a quarter of the way to A. The turn starts over each time;
        // continuing from 180 would give 225, or 135 the shorter way.
        game.Wait(1.25f);
        EXPECT_NEAR(AngleBetween(Quat(), obstacle->model->Rotation()), 45, 1);
        // A rotation leaves its own axis unchanged, so this proves which axis was used.
        EXPECT_THAT(obstacle->model->Rotation() * axis, IsNear(axis));
        EXPECT_THAT(obstacle->model->LocalPosition(), IsNear(A * 0.25f));
    }
}

TEST_F(ObstacleTest, SwingsByTheGamesClockAndKeepsItsOtherAngles) {
    // Puts the clock ahead of the spawn. The expected angles fit 20 + 40 sin(pi t): t = 0.5 from
    // the start of the test gives 60, while 0.25 since the spawn would give about 48.
    game.Wait(0.25f);
    const auto obstacle = Make(Obstacle::Type::Oscillation);
    obstacle->speed = 0.5f;
    obstacle->oscillation = {.firstAngle = -20, .lastAngle = 60};
    obstacle->model->SetRotation(Euler({10, 30, 0}));
    game.Wait(0.25f);
    // 340 is -20 degrees, the first angle, written as a positive one.
    for (const float z : {60.0f, 20.0f, 340.0f, 20.0f, 60.0f}) {
        EXPECT_THAT(EulerAngles(obstacle->model->Rotation()), IsNear(Vec3(10, 30, z), 0.05f));
        game.Wait(0.5f);
    }
}

TEST_F(ObstacleTest, ANewTypeEndsTheOldMotionAndSoDoesDestruction) {
    const auto obstacle = Make(Obstacle::Type::Moving);
    Transform& model = *obstacle->model;
    // Detached so that the model outlives its obstacle and can still be examined after the
    // destruction below.
    model.SetParent(nullptr);
    model.SetLocalPosition(Vec3(8));
    game.Wait(0.5f);
    obstacle->type = Obstacle::Type::Rotating;
    game.Wait(0.5f);
    // Half a second took it halfway from 8 to 0. It then stays at 4 while the new type turns it by
    // 90 degrees.
    EXPECT_THAT(model.Position(), IsNear(Vec3(4)));
    EXPECT_NEAR(AngleBetween(Quat(), model.Rotation()), 90, 1);

    obstacle->Owner().DestroyNow();
    game.Wait(0.25f);
    // Another quarter second of turning would have made it 135.
    EXPECT_NEAR(AngleBetween(Quat(), model.Rotation()), 90, 1);
}

TEST_F(ObstacleTest, ANewModelTakesOverTheRouteWithoutSkippingWaypoints) {
    const auto obstacle = Make(Obstacle::Type::Moving, {A, B, C});
    game.Wait(0.5f);
    const Ref<Transform> old = std::exchange(obstacle->model, obstacle->Owner().AddChild("New").transform);
    for (const Vec3& stop : {Vec3(), A, B, C}) {
        game.Wait(1);
        EXPECT_THAT(obstacle->model->LocalPosition(), IsNear(stop));
    }
    // The old model was halfway there when it was replaced. It finishes that leg and goes no
    // further, while the new one runs the route from its beginning.
    EXPECT_THAT(old->LocalPosition(), IsNear(Vec3()));
}

}  // namespace
}  // namespace Testing
