/*
 * Checks the number helpers: remapping, the interval gate, abbreviations, vectors, bits and easing
 * curves. Most tests walk a table of inputs with worked results, chosen around limits such as
 * empty ranges, float rounding and indexes just out of range. The shot and easing tests instead
 * check results against each other, by motion under gravity and by numerical slope.
 */
#include <climits>

#include "framework/utilities/abbreviation_utility.h"
#include "framework/utilities/bitwise.h"
#include "framework/utilities/easing_function.h"
#include "framework/utilities/number_extensions.h"
#include "framework/utilities/once_per_interval.h"
#include "framework/utilities/vector_extensions.h"
#include "platform/time/clock.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using namespace OvridGame::Utilities;
using namespace OvridGame::Utilities::Extensions;

TEST(RemapTest, MapsBeyondTheRangeUnlessClamped) {
    struct Case {
        int number, xMin, xMax, yMin, yMax;
        bool clamp;
        float expected;
    };
    // With clamping off, 15 in 0 to 10 maps on to 150. When xMin is not below xMax, the number
    // comes back unchanged, as 3 does. Clamping tests yMin first, which shows when y runs from 10
    // to 0: 5 maps to 5, below yMin, and gives 10, while -5 maps to 15, above yMax, and gives 0.
    const Case cases[] = {
        {5, 0, 10, 0, 100, false, 50.0f},  {15, 0, 10, 0, 100, false, 150.0f},
        {15, 0, 10, 0, 100, true, 100.0f}, {3, 2, 2, 0, 1, false, 3.0f},
        {3, 5, 2, 0, 1, false, 3.0f},      {5, 0, 10, 10, 0, true, 10.0f},
        {-5, 0, 10, 10, 0, true, 0.0f},    {5, 0, 10, 0, 3, false, 1.5f},
        {-5, 0, 10, 0, 3, false, -1.5f},
    };
    for (const Case& c : cases) {
        const auto as = [&]<class T>(T) {
            return Remap(T(c.number), T(c.xMin), T(c.xMax), T(c.yMin), T(c.yMax), c.clamp);
        };
        EXPECT_EQ(as(0.0f), c.expected);
        EXPECT_EQ(as(0.0), c.expected);
        // Integers drop the fraction towards zero, so 1.5 becomes 1 and -1.5 becomes -1.
        EXPECT_EQ(as(0), static_cast<int>(c.expected));
    }
    // Four times INT_MAX does not fit an int, and the result must be INT_MAX, not a wrapped value.
    EXPECT_EQ(Remap(4, 0, 1, 0, INT_MAX), INT_MAX);
}

using OncePerIntervalTest = GameTest;

TEST_F(OncePerIntervalTest, AllowsOnlyTheRoundingOfTheClockAtItsPresentTime) {
    struct Case {
        double start, gap;
        float interval;
        bool secondPasses;
    };
    // The last time is kept as a float, whose steps are about 0.002 near 18000, 0.008 near 70000
    // and 0.0625 near a million. An exact gap of 0.05 must pass despite that rounding, but a gap
    // of 0 must not, even where one step is wider than the interval.
    const Case cases[] = {
        {0.5, 0.049, 0.05f, false},     {0.5, 0.05, 0.05f, true},     {0.5, 0.0, 0.05f, false},
        {600.0, 0.0995, 0.1f, false},   {600.0, 0.1, 0.1f, true},     {18000.001, 0.05, 0.05f, true},
        {18000.0, 0.044, 0.05f, false}, {70000.0, 0.05, 0.05f, true}, {1.0e6, 0.0, 0.05f, false},
        {1.0e6, 0.1, 0.05f, true},      {0.0, 0.0, 0.0f, true},
    };
    Clock& clock = Services::Get<Clock>();
    for (const Case& c : cases) {
        // Far enough in the past for the first call to pass at any of the start times.
        float last = -1000.0f;
        clock.now = c.start;
        ASSERT_TRUE(OncePerInterval(last, c.interval));
        clock.now = c.start + c.gap;
        EXPECT_EQ(OncePerInterval(last, c.interval), c.secondPasses)
            << c.gap << " s apart at " << c.start << " s, interval " << c.interval;
        // A refused call must leave the stored time alone, or frequent calls would keep pushing
        // the next pass away.
        EXPECT_EQ(last, static_cast<float>(c.secondPasses ? c.start + c.gap : c.start));
    }
}

TEST(AbbreviationTest, ChoosesTheUnitBeforeItRounds) {
    TestGame game;
    // The unit is chosen from the unrounded number: 999.5 is below 1000, so it prints as 1000
    // without a K, and 999999 stays in thousands as 1000.0K. Nothing goes above B, and negative
    // numbers are not shortened.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"},       {999.4f, "999"},    {999.5f, "1000"},       {1000.0f, "1.0K"},
        {1049.0f, "1.0K"}, {1050.0f, "1.1K"},  {999999.0f, "1000.0K"}, {12345678.0f, "12.3M"},
        {1e9f, "1.0B"},    {5e12f, "5000.0B"}, {-2500.0f, "-2500"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(AbbreviateNumber(number), text);

    game.environment.decimalSeparator = ",";
    game.Restart();
    EXPECT_EQ(AbbreviateNumber(1500.0f), "1,5K");
}

TEST(VectorTest, FindsTheNearestPointOfALine) {
    const Vec3 point(1.0f, 1.0f, 5.0f);
    EXPECT_THAT(NearestPointOnAxis({0.0f, 0.0f, 2.0f}, point), IsNear(Vec3(0.0f, 0.0f, 5.0f)));
    // The flag declares the axis to be of unit length already, so this axis of length 2 is not
    // normalised: the dot product is 10, and 10 * 2 = 20.
    EXPECT_THAT(NearestPointOnAxis({0.0f, 0.0f, 2.0f}, point, true), IsNear(Vec3(0.0f, 0.0f, 20.0f)));
    EXPECT_THAT(NearestPointOnAxis({}, point), IsNear(Vec3()));
    // The line runs along x through (9, 2, 3), so only x is taken from the point.
    EXPECT_THAT(NearestPointOnLine({3.0f, 0.0f, 0.0f}, point, {9.0f, 2.0f, 3.0f}),
                IsNear(Vec3(1.0f, 2.0f, 3.0f)));
}

TEST(VectorTest, AShotComesDownOnItsTarget) {
    const Vec3 from(1.0f, 2.0f, 3.0f);
    for (const Vec3& way : {Vec3(4.0f, 1.0f, 2.0f), Vec3(-3.0f, -2.0f, 1.0f), Vec3(0.0f, 0.0f, -5.0f)}) {
        const Vec3 velocity = CalculateShootPhysics(from, from + way, 60.0f);
        // The horizontal speed is constant, so the flight time is horizontal distance over
        // horizontal speed. Adding the fall over that time must lead exactly to the target.
        const float seconds = std::hypot(way.x, way.z) / std::hypot(velocity.x, velocity.z);
        EXPECT_THAT(velocity * seconds + Axis::Down * (0.5f * 9.81f * seconds * seconds), IsNear(way));
        EXPECT_NEAR(Degrees(std::asin(Normalized(velocity).y)), 60.0f, 0.01f);
    }
    EXPECT_EQ(CalculateShootPhysics(from, {}, 0.0f), Vec3());
    // At 45 degrees a shot cannot rise above its horizontal distance, so a target 9 up and 1 away
    // has no solution and the result is not finite.
    EXPECT_TRUE(IsNaNOrInfinity(CalculateShootPhysics({}, {1.0f, 9.0f, 0.0f}, 45.0f)));
}

TEST(BitwiseTest, OnlyIndexes0To31NameABit) {
    // Bit 31 is the sign bit, so setting it alone gives INT_MIN.
    EXPECT_EQ(Bitwise::SetBitValue(31, 0), INT_MIN);
    EXPECT_EQ(Bitwise::ResetBitValue(2, 7), 3);
    EXPECT_TRUE(Bitwise::GetBitValue(31, -1));
    // Shifting an int by -1 or 32 is undefined in C++, so these indexes have to be caught before
    // the shift; the value then comes back unchanged.
    for (const int index : {-1, 32}) {
        EXPECT_EQ(Bitwise::SetBitValue(index, 4), 4);
        EXPECT_EQ(Bitwise::ResetBitValue(index, -1), -1);
        EXPECT_FALSE(Bitwise::GetBitValue(index, -1));
    }
}

TEST(EasingFunctionTest, EveryCurveJoinsItsEndsAtTheRateItsDerivativeGives) {
    using namespace EasingFunction;
    for (int number = 0; number < 32; ++number) {
        SCOPED_TRACE(number);
        const auto ease = static_cast<EasingFunction::Ease>(number);
        EXPECT_NEAR(Evaluate(ease, 2.0f, 4.0f, 0.0f), 2.0f, 1e-5f);
        EXPECT_NEAR(Evaluate(ease, 2.0f, 4.0f, 1.0f), 4.0f, 1e-5f);
        // The samples keep clear of 0.5, where the in-out curves pass from one half to the other.
        for (const float t : {0.07f, 0.23f, 0.41f, 0.58f, 0.77f, 0.93f}) {
            // The rise over an interval of 0.001 centred on t approximates the slope there.
            const float rise =
                Evaluate(ease, 2.0f, 4.0f, t + 0.0005f) - Evaluate(ease, 2.0f, 4.0f, t - 0.0005f);
            EXPECT_NEAR(Derivative(ease, 2.0f, 4.0f, t), rise / 0.001f, 0.01f) << t;
        }
    }
    // The curves are numbered 0 to 31, so 32 is the first invalid one.
    EXPECT_THROW(Evaluate(static_cast<EasingFunction::Ease>(32), 0.0f, 1.0f, 0.5f), ArgumentOutOfRangeError);
}

TEST(EasingFunctionTest, EachFamilyHasItsOwnShape) {
    using enum EasingFunction::Ease;
    // Values at t = 0.25 that tell the families apart: EaseInQuad gives 0.25^2 = 0.0625,
    // EaseOutCubic 1 - 0.75^3 = 0.5781, and EaseInBack dips below its start.
    const std::pair<EasingFunction::Ease, float> atAQuarter[] = {
        {EaseInQuad, 0.0625f},     {EaseOutCubic, 0.5781f},  {EaseInOutQuart, 0.0313f},
        {EaseOutQuint, 0.7627f},   {EaseInOutSine, 0.1464f}, {EaseOutExpo, 0.8240f},
        {EaseOutCirc, 0.6614f},    {EaseOutBounce, 0.4727f}, {EaseInBack, -0.0641f},
        {EaseOutElastic, 0.9120f}, {Linear, 0.25f},
    };
    for (const auto& [ease, value] : atAQuarter)
        EXPECT_NEAR(Evaluate(ease, 0.0f, 1.0f, 0.25f), value, 0.0002f);
    // The spring must overshoot its end value on the way.
    EXPECT_GT(Evaluate(Spring, 0.0f, 1.0f, 0.35f), 1.0f);
}

}  // namespace
}  // namespace Testing
