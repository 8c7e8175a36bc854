/*
 * Pours paint from targets into a flat container and samples its colour and amount at points. The
 * solver runs with the game's steps, so a test sets up outline and targets, lets time pass and
 * then looks. Flow is an area per second, which lets the expected shares be worked out from the
 * square's area of 4. Further tests cover walls, a second colour, stirring, and when the solver
 * may rest.
 */
#include "platform/fluid/fluid_container.h"
#include "platform/fluid/fluid_solver.h"
#include "platform/fluid/fluid_target.h"
#include "platform/fluid/paint_pool.h"
#include "platform/graphics/camera.h"
#include "support/allocation_counter.h"
#include "support/test_game.h"

namespace Testing {
namespace {

constexpr Color Red = Color::Hex(0xF2384A);
constexpr Color Blue = Color::Hex(0x2E7CF6);

/// A square of area 4 that faces +z, and a red needle dipped into its middle that covers 1 a second.
class FluidTest : public GameTest {
protected:
    FluidTest() {
        container->outline = [](Vec2 at) { return std::max(std::abs(at.x), std::abs(at.y)) < 1.0f; };
        container->Owner().Add<FluidSolver>().container = container;
        container->AddTarget(needle);
        needle->color = Red;
        needle->flow = 1.0f;
    }

    void MoveNeedle(Vec3 to) { needle->GetTransform().SetPosition(to); }

    /// Of 400 points spread over the square.
    int PointsColored(Color color) const {
        int count = 0;
        for (int y = 0; y < 20; ++y) {
            // The samples run from -0.95 to 0.95 in steps of 0.1, so they keep clear of the
            // outline's edge.
            for (int x = 0; x < 20; ++x)
                count += container->ColorAt(Vec3(x, y, 0.0f) * 0.1f - 0.95f) == color;
        }
        return count;
    }

    Ref<FluidContainer> container = Spawn<FluidContainer>();
    Ref<FluidTarget> needle = Spawn<FluidTarget>();
};

TEST_F(FluidTest, PaintSpreadsFromTheNeedleAtAnyFrameRateAndIsKept) {
    for (const int framesPerSecond : {10, 60, 144}) {
        SCOPED_TRACE(framesPerSecond);
        container->Clear();
        container->AddTarget(needle);
        needle->SetEnabled(true);
        // One second in total at each frame rate, so the same area of 1 is poured each time, a
        // quarter of the square.
        game.Step(framesPerSecond, 1.0f / static_cast<float>(framesPerSecond));
        needle->SetEnabled(false);
        // The needle is off while the paint settles, so the share must not change any more.
        game.Wait(3.0f);

        EXPECT_NEAR(container->FilledShare(), 0.25f, 0.01f);
        EXPECT_EQ(container->ColorAt({}), Red);
        // A disc of area 1 has a radius of 0.56. This point is 0.47 from the middle and lies
        // inside; the next, at 0.7, lies outside.
        EXPECT_GT(container->AmountAt({0.33f, 0.33f, 0.0f}), 0.9f);
        EXPECT_EQ(container->AmountAt({0.7f, 0.0f, 0.0f}), 0.0f);
    }
}

TEST_F(FluidTest, OnlyAListedRunningDippedTargetPours) {
    // Each case breaks one condition for pouring and leaves the others met. The destroyed needle
    // has to come last, since a later round would reach through a dead Ref.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"above the surface",
         [&] {
             MoveNeedle({0.0f, 0.0f, 1.1f});
         }},
        {"beside the outline",
         [&] {
             MoveNeedle({1.5f, 0.0f, 0.0f});
         }},
        {"disabled", [&] { needle->SetEnabled(false); }},
        {"removed", [&] { container->RemoveTarget(needle); }},
        {"all removed", [&] { container->RemoveAllTargets(); }},
        {"destroyed", [&] { needle->Owner().DestroyNow(); }},
    };
    for (const auto& [name, spoil] : cases) {
        // Position, enabled state and list are restored each time, so that a case is not spoiled
        // by the one before it.
        MoveNeedle({});
        needle->SetEnabled(true);
        container->SetTargets({needle});
        spoil();
        game.Step(5);
        EXPECT_EQ(container->FilledShare(), 0.0f) << name;
    }
}

TEST_F(FluidTest, PaintGoesRoundAWallButNotThroughOne) {
    // A U on the left, and a strip on the right that is walled off from it.
    container->outline = [](Vec2 at) {
        // The slit from -0.4 to -0.2 splits the left part into two arms that meet below -0.5; the
        // gap from 0.4 to 0.6 cuts off the strip.
        return at.x > 0.6f || (at.x < 0.4f && (std::abs(at.x + 0.3f) > 0.1f || at.y < -0.5f));
    };
    MoveNeedle({-0.7f, 0.7f, 0.0f});
    game.Wait(1.0f);
    // The other arm is only 0.7 away in a straight line, but the paint has to go down and round
    // the slit.
    EXPECT_EQ(container->AmountAt({0.0f, 0.7f, 0.0f}), 0.0f);
    // Seven seconds pour 7, far more than the 2.5 that the U holds, so it fills up and would spill
    // into the strip if it could.
    game.Wait(6.0f);
    EXPECT_GT(container->AmountAt({0.0f, 0.7f, 0.0f}), 0.9f);
    EXPECT_EQ(container->AmountAt({0.8f, 0.0f, 0.0f}), 0.0f);
}

TEST_F(FluidTest, ASecondColourMakesRoomInAFullContainerAndNeverBlends) {
    // Five seconds pour 5 into an area of 4.
    game.Wait(5.0f);
    ASSERT_GT(container->FilledShare(), 0.99f);
    needle->color = Blue;
    // Two seconds of blue claim about half of the full square, and must do so without allocating.
    EXPECT_EQ(AllocationsDuring([&] { game.Step(120); }), 0U);

    EXPECT_GT(PointsColored(Blue), 100);
    EXPECT_GT(PointsColored(Red), 100);
    // Each point is exactly one of the two colours; a single blended point would bring the sum
    // below 400.
    EXPECT_EQ(PointsColored(Red) + PointsColored(Blue), 400);
}

TEST_F(FluidTest, ADipOfOneFrameLeavesASplashThatDissolvesIntoStirredBasePaint) {
    container->hasBasePaint = true;
    // Without flow, the splash is all that the needle leaves behind.
    needle->flow = 0.0f;
    needle->splash = 0.3f;
    game.Step();
    MoveNeedle({0.0f, 0.0f, 2.0f});
    game.Wait(0.5f);
    // A splash of 0.3 out of 4 covers 30 of the 400 points; the margin allows for its uneven edge.
    EXPECT_NEAR(PointsColored(Red), 30, 12);

    const auto spoon = Spawn<FluidTarget>([](FluidTarget& target) { target.stir = 1.0f; });
    container->AddTarget(spoon);
    // Thirty seconds at 0.03 radians a frame take the spoon round more than eight times.
    for (int frame = 0; frame < 1800; ++frame) {
        const float angle = static_cast<float>(frame) * 0.03f;
        spoon->GetTransform().SetPosition(Vec3(std::cos(angle), std::sin(angle), 0.0f) * 0.5f);
        game.Step();
    }
    EXPECT_EQ(PointsColored(Red), 0);
    // The red has turned into base paint and was not removed, so the container is still full.
    EXPECT_GT(container->FilledShare(), 0.99f);
}

TEST_F(FluidTest, DoesNoWorkAtRestOrOutOfView) {
    const auto changes = [&] {
        // The pool's version tells whether anything was written during the ten steps.
        const auto before = container->Pool()->Version();
        game.Step(10);
        return container->Pool()->Version() != before;
    };
    Transform& camera = Spawn<Camera>()->GetTransform();
    camera.SetPosition({0.0f, 0.0f, -10.0f});
    game.Step();
    EXPECT_TRUE(changes());

    // The needle is still pouring here, so the view alone must stop the work.
    camera.SetPosition({30.0f, 0.0f, -10.0f});
    EXPECT_FALSE(changes());

    camera.SetPosition({0.0f, 0.0f, -10.0f});
    needle->SetEnabled(false);
    // Back in view with the needle off, the paint needs time to settle before the solver can rest.
    game.Wait(3.0f);
    EXPECT_FALSE(changes());
}

}  // namespace
}  // namespace Testing
