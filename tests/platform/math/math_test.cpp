/*
 * Pins down the conventions and edge cases of the math helpers, and the range and repeatability of
 * Random. The math tests need no game; the random one does, because the seed is set in its
 * environment and takes effect on a restart.
 */
#include <limits>
#include <set>

#include "platform/math/random.h"
#include "support/test_game.h"

namespace Testing {
namespace {

TEST(MathTest, EulerAnglesAreLeftHandedAndAppliedZThenXThenY) {
    EXPECT_THAT(Euler({0, 90, 0}) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(Euler({90, 0, 0}) * Axis::Forward, IsNear(Axis::Down));
    // Z turns right to up, X turns up to forward and Y turns forward back to right; another order
    // ends elsewhere.
    EXPECT_THAT(Euler({90, 90, 90}) * Axis::Right, IsNear(Axis::Right));

    // At a pitch of 90 or 270, y and z turn about the same line, so the angles come back with z as
    // 0.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(300, 5, 340), Vec3(90, 40, 0), Vec3(270, 40, 0)}) {
        EXPECT_THAT(EulerAngles(Euler(angles)), IsNear(angles, 0.05f));
    }
}

TEST(MathTest, LookRotationFacesEveryWayIncludingStraightUp) {
    for (const Vec3& way : {Vec3(1, 2, -3), Vec3(0, 0, -1), Axis::Up, Axis::Down}) {
        EXPECT_THAT(LookRotation(way) * Axis::Forward, IsNear(Normalized(way)));
    }
    EXPECT_THAT(LookRotation({1, 0, 1}) * Axis::Up, IsNear(Axis::Up));
}

TEST(MathTest, RotateTowardsIsLimitedAndArrives) {
    const Quat goal = Euler({0, 270, 0});
    // 270 degrees is a quarter turn the other way, so the short path begins with -30.
    EXPECT_NEAR(AngleBetween(RotateTowards({}, goal, 30.0f), Euler({0, -30, 0})), 0.0f, 0.01f);
    // The goal is 90 degrees away, within the limit of 91, and must be returned exactly.
    EXPECT_EQ(RotateTowards({}, goal, 91.0f), goal);
}

TEST(MathTest, SmoothDampDoesNotDependOnTheStepSize) {
    Vec3 fine, fineVelocity, coarseVelocity;
    for (int i = 0; i < 20; ++i) fine = SmoothDamp(fine, Axis::Right, fineVelocity, 0.2f, 0.01f);
    EXPECT_THAT(SmoothDamp({}, Axis::Right, coarseVelocity, 0.2f, 0.2f), IsNear(fine));
    // Critical damping gives 1 - (1 + 2) * e^-2 = 0.594 after one smoothing time.
    EXPECT_NEAR(fine.x, 0.594f, 0.001f);
}

TEST(MathTest, ConversionsToIntegersAreDefinedForEveryValue) {
    EXPECT_EQ(SaturateToInt(-2.9), -2);
    EXPECT_EQ(SaturateToInt(3e9), std::numeric_limits<int>::max());
    EXPECT_EQ(SaturateToInt(std::nan("")), 0);
    // Channels are clamped first, and 0.5 * 255 = 127.5 rounds up to 128.
    EXPECT_EQ(Color32::From({2.0f, 0.5f, -1.0f, 1.0f}), (Color32{255, 128, 0, 255}));
}

TEST(RandomTest, CoversItsRangeAndRepeatsForTheSameSeed) {
    TestGame game;
    const auto draw = [&](std::uint32_t seed) {
        game.environment.randomSeed = seed;
        game.Restart();
        std::vector<int> numbers(100);
        // The upper bound is excluded, so 2 must not turn up.
        for (int& number : numbers) number = Random::Range(-1, 2);
        return numbers;
    };
    const auto numbers = draw(7);
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), std::set({-1, 0, 1}));
    EXPECT_EQ(draw(7), numbers);
    EXPECT_NE(draw(8), numbers);
}

}  // namespace
}  // namespace Testing
