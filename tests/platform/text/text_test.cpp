/*
 * Checks how floats become text and come back, and how enum values pair with their names. The
 * rounding, general and parsing tests pass a culture, so device settings can't affect them; the
 * allocation test passes none and must set the separator before restarting the game. The tables
 * pair an input with the exact text expected.
 */
#include <limits>

#include "platform/text/enum_names.h"
#include "platform/text/number_text.h"
#include "support/allocation_counter.h"
#include "support/test_game.h"

namespace Testing {
namespace {

constexpr Culture Point = Culture::Invariant();
constexpr Culture Comma{","};
constexpr float Infinity = std::numeric_limits<float>::infinity();

// Rounding has two stages, as 1.05f shows: the float lies just below 1.05, seven digits make it
// 1.050000, and the half then goes up to 1.1. By the same first stage 123456789 becomes 123456800.
TEST(NumberTextTest, PatternsRoundToSevenDigitsAndThenHalvesAwayFromZero) {
    const std::tuple<float, const char*, const char*> cases[] = {
        {0.0f, "0", "0"},
        {12.0f, "0.0", "12.0"},
        {2.5f, "0", "3"},
        {-2.5f, "0", "-3"},
        {0.5f, "0", "1"},
        {1.05f, "0.0", "1.1"},
        {1.049f, "0.0", "1.0"},
        {0.05f, "0.0", "0.1"},
        {0.004f, "0.0", "0.0"},
        {999.96f, "0.0", "1000.0"},
        {-0.4f, "0", "0"},
        {0.012f, "0.00", "0.01"},
        {7.0f, "000", "007"},
        {123456789.0f, "0", "123456800"},
        {1234566.5f, "0.0", "1234567.0"},
        {1e-40f, "0.0", "0.0"},
        {-Infinity, "0", "-Infinity"},
        {std::nanf(""), "0.0", "NaN"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(NumberText::Format(value, pattern, Point), text);
    EXPECT_THROW(NumberText::Format(1.0f, "0.#", Point), std::invalid_argument);
}

// Plain digits serve from 0.0001 up to seven whole digits; 0.00001 and 15000000 need an exponent.
TEST(NumberTextTest, TheGeneralFormatIsAsShortAsTheValueAllows) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"},
        {10.0f, "10"},
        {-9.5f, "-9.5"},
        {0.1f + 0.2f, "0.3"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {9999999.0f, "9999999"},
        {15000000.0f, "1.5E+07"},
        {Infinity, "Infinity"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberText::General(value, Point), text);
}

TEST(NumberTextTest, ParsesOnlyWholeFiniteNumbersOfItsCulture) {
    EXPECT_EQ(NumberText::Parse(" +1.5 ", Point), 1.5f);
    EXPECT_EQ(NumberText::Parse("-,25E+01", Comma), -2.5f);
    EXPECT_EQ(NumberText::Parse("3.", Point), 3.0f);
    EXPECT_EQ(NumberText::Parse("1.5", Comma), std::nullopt);
    // The last entry is well formed but too large for a float, so it must yield no value rather
    // than infinity.
    for (const char* text : {"", " ", "-", "+-1", "1,5", "1x", "1 2", "nan", "inf", "1e99"}) {
        EXPECT_EQ(NumberText::Parse(text, Point), std::nullopt) << text;
    }
}

TEST(NumberTextTest, UsesTheDevicesSeparatorAndAllocatesNothing) {
    TestGame game;
    game.environment.decimalSeparator = ",";
    game.Restart();
    std::string fixed;
    std::string general;
    EXPECT_EQ(AllocationsDuring([&] {
                  fixed = NumberText::Format(1234.56f, "0.0");
                  general = NumberText::General(0.25f);
              }),
              0U);
    EXPECT_EQ(fixed, "1234,6");
    EXPECT_EQ(general, "0,25");
}

struct Walker {
    // Gaps, a negative and descending order rule out using the value as an index into the names.
    enum class Gait { Run = 5, Walk = 1, WalkBack = -1 };
};
ENUM_NAMES(Walker::Gait, Run, Walk, WalkBack)

TEST(EnumNamesTest, PairsEachValueWithItsName) {
    EXPECT_EQ(Enums::ToString(Walker::Gait::WalkBack), "WalkBack");
    EXPECT_EQ(Enums::FromName<Walker::Gait>("Walk"), Walker::Gait::Walk);
    EXPECT_EQ(Enums::FromName<Walker::Gait>("walk"), std::nullopt);
    // A scoped enum can hold an int that no enumerator names; its text is then the number.
    EXPECT_EQ(Enums::ToString(Walker::Gait{7}), "7");
}

}  // namespace
}  // namespace Testing
