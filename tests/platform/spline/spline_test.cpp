/*
 * Checks that a path is measured by its length and that a follower moves along it by speed and
 * time, on open paths, which end, and on a closed ring, which wraps.
 */
#include "platform/spline/spline_follower.h"
#include "platform/time/time.h"
#include "support/test_game.h"

namespace Testing {
namespace {

class SplineTest : public GameTest {
protected:
    SplineTest() { follower->SetPath(path); }

    void LayUnitCircle() {
        std::vector<Vec3> points(12);
        for (std::size_t i = 0; i < points.size(); ++i) {
            points[i] = AngleAxis(30.0f * static_cast<float>(i), Axis::Up) * Axis::Forward;
        }
        path->SetPoints(points, true);
    }

    Vec3 Place() const { return follower->GetTransform().Position(); }

    Ref<Spline> path = Spawn<Spline>();
    Ref<SplineFollower> follower = Spawn<SplineFollower>();
};

TEST_F(SplineTest, FractionsAreOfTheLengthHoweverThePointsAreSpaced) {
    path->SetPoints({{0, 0, 0}, {9, 0, 0}, {9.1f, 0, 0}, {9.1f, 0, 0}, {10, 0, 0}});
    for (const float fraction : {-0.5f, 0.0f, 0.3f, 0.905f, 0.95f, 1.0f, 1.5f}) {
        // The path is 10 long, so 0.905 must give x = 9.05, inside the short piece from 9 to 9.1.
        // The doubled point makes a piece of no length, and fractions outside 0 to 1 stop at the
        // ends.
        EXPECT_THAT(path->PointAt(fraction), IsNear(Vec3(10 * Clamp01(fraction), 0, 0))) << fraction;
    }
}

TEST_F(SplineTest, AClosedPathIsRoundAndWraps) {
    LayUnitCircle();
    for (int degrees = -360; degrees <= 720; degrees += 9) {
        const Quat turn = AngleAxis(static_cast<float>(degrees), Axis::Up);
        const float fraction = static_cast<float>(degrees) / 360;
        // Straight lines between points 30 degrees apart would miss the circle by up to 1 -
        // cos(15°), about 0.034, so this tolerance passes only a curve.
        EXPECT_THAT(path->PointAt(fraction), IsNear(turn * Axis::Forward, 0.002f)) << degrees;
        EXPECT_THAT(path->DirectionAt(fraction), IsNear(turn * Axis::Right, 0.02f)) << degrees;
    }
}

TEST_F(SplineTest, AFollowerAtRestKeepsItsFractionAndRidesAlongWithThePath) {
    LayUnitCircle();
    follower->SetPosition(1);
    EXPECT_THAT(Place(), IsNear(Axis::Forward));

    path->GetTransform().Rotate(Axis::Up, 90);
    game.Step();
    EXPECT_THAT(Place(), IsNear(Axis::Right));
    EXPECT_EQ(follower->Position(), 1.0f) << "or the next tween from here would go round the whole ring";
}

TEST_F(SplineTest, AFollowerTravelsAtItsSpeedUnlessPausedAndStopsAtAnOpenEnd) {
    path->SetPoints({{0, 0, 0}, {-10, 0, 0}});
    follower->speed = 4;
    follower->facesForward = true;
    game.Wait(1);
    EXPECT_THAT(Place(), IsNear(Vec3(-4, 0, 0)));
    EXPECT_THAT(follower->GetTransform().Forward(), IsNear(-Axis::Right));

    follower->Pause();
    game.Wait(1);
    follower->Play();
    Time::SetScale(0);
    game.Wait(1);
    EXPECT_THAT(Place(), IsNear(Vec3(-4, 0, 0)));

    Time::SetScale(1);
    game.Wait(2);
    // From 4, two seconds at speed 4 would reach 12, past the end at 10.
    EXPECT_EQ(follower->Position(), 1.0f);

    LayUnitCircle();
    follower->speed = -Pi / 2;
    game.Wait(5);
    // The ring is about 2 Pi long, so each second takes a quarter off the fraction: 1 - 5 * 0.25 =
    // -0.25, which wraps to 0.75.
    EXPECT_NEAR(follower->Position(), 0.75f, 0.005f);
}

}  // namespace
}  // namespace Testing
