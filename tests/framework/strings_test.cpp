/*
 * Checks the text helpers: cutting by length, cutting between anchors, emptying marked sections,
 * filling placeholders from an object's members, and diagnostic logging that can be switched off
 * by a template argument. Most tests are pure input and output pairs. The placeholder test relies
 * on Tin and its FieldsOf table, which links the names used in a format to members.
 */
#include <array>

#include "framework/utilities/color_type.h"
#include "framework/utilities/o_logger.h"
#include "framework/utilities/string_extensions.h"
#include "support/test_game.h"
#include "support/throws.h"

namespace Testing {
namespace {

using namespace OvridGame::Utilities::Extensions;
using Game::Scripts::Mixora::ColorType;
using testing::ElementsAre;
using StringsTest = GameTest;

TEST_F(StringsTest, TruncateCountsCharactersNotBytes) {
    EXPECT_EQ(Truncate("hello", 3), "hel");
    // The text is three characters but seven bytes in UTF-8, so a cut counted in bytes would split
    // a character.
    EXPECT_EQ(Truncate("5毫升", 2), "5毫");
    EXPECT_EQ(Truncate("5毫升", 3), "5毫升");
    EXPECT_EQ(Truncate("é", 0), "");
    EXPECT_EQ(Truncate("", 3), "");
    EXPECT_THROW(Truncate("hello", -1), ArgumentOutOfRangeError);
}

TEST_F(StringsTest, SubstringTakesWhatLiesBetweenItsAnchors) {
    // The end anchor is looked for only after the start anchor, so the leading semicolon is passed
    // over.
    EXPECT_EQ(Substring(";key=value;more;", "=", ";"), "value");
    EXPECT_EQ(Substring("key=value", "="), "value");
    EXPECT_EQ(Substring("key=value", {}, "="), "key");
    EXPECT_EQ(Substring("KEY=Value", "key=", {}, StringComparison::InvariantCultureIgnoreCase), "Value");
    EXPECT_THAT([] { Substring("abc", "B"); }, FailsWith<std::invalid_argument>("from: Failed to find"));
    // Both letters occur, but "a" comes before "b", so there is no end anchor left to find.
    EXPECT_THAT([] { Substring("abc", "b", "a"); },
                FailsWith<std::invalid_argument>("until: Failed to find"));
}

TEST_F(StringsTest, RemoveBetweenWorksFromTheEndAndWithinLines) {
    // Each end marker, taken from the right, pairs with the nearest start marker to its left on
    // the same line. In "a[1[2]3]b" the last "]" pairs with the second "[", which drops "2]3". A
    // marker is used once: the quotes pair up around the spaces, and the first quote is left over.
    const std::array<const char*, 4> cases[] = {
        {"a[1[2]3]b", "[", "]", "a[1[]b"},
        {"[1] [2] [3", "[", "]", "[] [] [3"},
        {"[1]x[2\n3]", "[", "]", "[]x[2\n3]"},
        {"[1]\n2]", "[", "]", "[]\n2]"},
        {"'a' 'b' 'c", "'", "'", "'a''b''c"},
        {"<b>x.*</b>", "<b>", "</b>", "<b></b>"},
        {"abc", "", "", "abc"},
    };
    for (const auto& [text, start, end, expected] : cases)
        EXPECT_EQ(RemoveBetween(text, start, end), expected);
}

struct Tin {
    std::string title = "Gloss";
    float price = 2.25f;
    int serial = 123456789;
    ColorType color = ColorType::Pink;
    Ref<SceneObject> shelf;

    bool IsCheap() const { return price < 3.0f; }
};

// The strings are the names a placeholder can use. IsCheap is a member function, so methods are
// covered as well as data.
constexpr auto FieldsOf(const Tin&) {
    return std::tuple(Field{"title", &Tin::title}, Field{"price", &Tin::price}, Field{"serial", &Tin::serial},
                      Field{"color", &Tin::color}, Field{"shelf", &Tin::shelf},
                      Field{"IsCheap", &Tin::IsCheap});
}

TEST_F(StringsTest, PlaceholdersAreFilledFromNamedMembers) {
    // The comma culture applies only where a format is given: plain {price} keeps its dot, while
    // 0.0 rounds 2.25 to "2,3". The serial has more digits than a float can hold, so it must not
    // be converted to one. Placeholders that are unknown, wrongly cased, empty, doubled or
    // unclosed stay as written.
    const std::pair<const char*, const char*> cases[] = {
        {"{title} in {color}: {IsCheap}!", "Gloss in Pink: True!"},
        {"{price} {price:0.0} {serial:0.0}", "2.25 2,3 123456789,0"},
        {"{Title} {x:0} {} {{title}} {title", "{Title} {x:0} {} {{title}} {title"},
    };
    for (const auto& [format, text] : cases) EXPECT_EQ(ToString(Tin(), format, Culture{","}), text);
    // The shelf reference is empty, which raises an error instead of printing nothing.
    EXPECT_THROW(ToString(Tin(), "{shelf}"), MissingObjectError);
    EXPECT_THROW(ToString(Tin(), "{title:0}"), std::invalid_argument);
}

TEST_F(StringsTest, DiagnosticsAreNotEvenComputedInAPlayersBuild) {
    using OvridGame::Utilities::DiagnosticLogger;
    int computed = 0;
    // Counts its own calls. The warning reads "1", so the disabled logger never ran it.
    const auto message = [&] { return ++computed; };
    DiagnosticLogger<false>::LogError(message);
    DiagnosticLogger<true>::LogWarning(message);
    DiagnosticLogger<true>::LogException(std::runtime_error("jammed"));
    EXPECT_THAT(game.TakeWarnings(), ElementsAre("1"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre("jammed"));
}

}  // namespace
}  // namespace Testing
