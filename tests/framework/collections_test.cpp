/*
 * Pins down the list helpers, the conversion of enumerations and the serializable dictionary. The
 * dictionary holds its data in two forms, the `list` that is saved and the lookup by key, and most
 * of its tests check that a change reaches both. Loaded lists may hold null or repeated keys,
 * which stay in `list` without answering a lookup.
 */
#include <array>
#include <functional>
#include <map>

#include "framework/utilities/generic_dictionary.h"
#include "framework/utilities/list_extensions.h"
#include "framework/utilities/type_extensions.h"
#include "platform/assets/resources.h"
#include "platform/storage/json.h"
#include "support/test_game.h"
#include "support/throws.h"

namespace Testing {
namespace {

using namespace OvridGame::Utilities::Extensions;
using testing::ElementsAre;
using testing::Pair;
using Numbers = std::vector<int>;
using ListTest = GameTest;

TEST_F(ListTest, RandomPicksReachEveryAllowedElementAndNoOther) {
    std::map<int, int> picks;
    // The values after the list are the excluded ones, which leaves 1 and 4. With equal chances,
    // 100 picks would miss one of them about once in 2^99 runs.
    for (int i = 0; i < 100; ++i) ++picks[RandomElement(Numbers{1, 2, 3, 4}, 2, 3)];
    EXPECT_THAT(picks, ElementsAre(testing::Key(1), testing::Key(4)));
    // Filtering keeps repeats and the original order.
    EXPECT_THAT(CollectAllowedElements(Numbers{1, 2, 1, 3}, {2}), ElementsAre(1, 1, 3));

    Numbers list{1, 2, 3};
    const int removed = RemoveRandomElement(list);
    // The values are distinct, so filtering out the removed one must give the same list, with the
    // rest still in order.
    EXPECT_EQ(list, CollectAllowedElements(Numbers{1, 2, 3}, {removed}));
}

TEST_F(ListTest, EveryOrderOfAShuffleIsEquallyLikely) {
    std::map<Numbers, int> orders;
    for (int i = 0; i < 30000; ++i) {
        Numbers list{1, 2, 3};
        Shuffle(list);
        ++orders[list];
    }
    ASSERT_EQ(orders.size(), 6U);
    // 30000 shuffles over 6 orders give 5000 each. The standard deviation is about 65, so the
    // margin of 250 is nearly four of them.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 5000, 250);
}

TEST_F(ListTest, AnEmptyListFailsWithTheOperationsMessage) {
    Numbers empty;
    const auto noPick = FailsWith<std::out_of_range>("Cannot get a random element from an empty list");
    EXPECT_THAT([&] { RandomElement(empty); }, noPick);
    EXPECT_THAT([&] { RandomElement(empty, 1); }, noPick);
    // A list whose elements are all excluded fails in the same way as an empty one.
    EXPECT_THAT([&] { RandomElement(Numbers{1}, Numbers{1}); }, noPick);
    EXPECT_THAT([&] { RemoveRandomElement(empty); },
                FailsWith<std::out_of_range>("Cannot remove a random element from an empty list"));
    EXPECT_THAT([&] { CollectAllowedElements(empty, {}); },
                FailsWith<std::out_of_range>("Cannot collect from an empty list"));
    EXPECT_THROW(MinElement(empty, std::identity()), std::logic_error);
    // Shuffling is the exception: with nothing to move, an empty list is accepted.
    EXPECT_NO_THROW(Shuffle(empty));
}

TEST_F(ListTest, ExtremesKeepTheEarliestTieAndPutNotANumberLowest) {
    using Item = std::pair<char, float>;
    // 'b' and 'c' tie for the minimum, 'd' and 'e' for the maximum; the earlier of each pair must
    // win.
    std::vector<Item> items{{'a', 3.0f}, {'b', 1.0f}, {'c', 1.0f}, {'d', 5.0f}, {'e', 5.0f}};
    EXPECT_EQ(MinElement(items, &Item::second).first, 'b');
    EXPECT_EQ(MaxElement(items, &Item::second).first, 'd');
    // Now 'a' and 'c' are not numbers. They rank below 1, so the minimum is the earlier of them,
    // 'a', and the maximum stays 'd'.
    items[0].second = items[2].second = std::nanf("");
    EXPECT_EQ(MinElement(items, &Item::second).first, 'a');
    EXPECT_EQ(MaxElement(items, &Item::second).first, 'd');
}

enum class Grade { Below = -1, B = 1, A = 0 };
ENUM_NAMES(Grade, Below, B, A)

TEST(TypeExtensionsTest, ListsAndReadsAnEnumerationsValues) {
    // The order follows the values read as unsigned: 0, 1, then -1, which becomes the largest. It
    // is neither the order of declaration nor the signed order.
    EXPECT_THAT(Values<Grade>(), ElementsAre(Grade::A, Grade::B, Grade::Below));
    EXPECT_EQ(ToEnum<Grade>("B"), Grade::B);
    EXPECT_EQ(ToEnum<Grade>("-1"), Grade::Below);
    // A number that no name stands for is still accepted as text, just as it is as an integer.
    EXPECT_EQ(ToEnum<Grade>("7"), ToEnum<Grade>(7));
    // Names are case-sensitive, and neither empty text nor a number with trailing letters is read.
    for (const char* text : {"b", "", "1x"}) EXPECT_THROW(ToEnum<Grade>(text), std::invalid_argument) << text;
}

using Dictionary =
    OvridGame::Utilities::CustomSerializable::GenericDictionary<std::optional<std::string>, int>;
using Entry = Dictionary::KeyValuePair;

TEST(GenericDictionaryTest, EveryChangeReachesTheSavedList) {
    Dictionary dictionary;
    dictionary.Add("c", 1);
    // `Set` adds a missing key, whereas `Add` refuses one that is already there.
    dictionary.Set("b", 2);
    dictionary.Add({"a", 3});
    EXPECT_THROW(dictionary.Add("b", 9), std::invalid_argument);
    // Removing a pair needs the value to match as well, so 9 leaves the entry with 1 in place.
    EXPECT_FALSE(dictionary.Remove(Entry{"c", 9}));
    EXPECT_TRUE(dictionary.Remove(Entry{"c", 1}));
    dictionary.Set("b", 4);

    // The list keeps the order of insertion, and the second `Set` wrote 4 into b's old place.
    // `Keys` and `Values` go by key order instead, so a comes first there.
    EXPECT_EQ(WriteJson(ToJson(dictionary)), R"({"list":[{"key":"b","value":4},{"key":"a","value":3}]})");
    EXPECT_THAT(dictionary.Keys(), ElementsAre("a", "b"));
    EXPECT_THAT(dictionary.Values(), ElementsAre(3, 4));
    EXPECT_THROW(dictionary["c"], std::out_of_range);
}

TEST(GenericDictionaryTest, CollidingEntriesAreKeptAndDoNotUpsetRemoval) {
    Dictionary dictionary = FromJson<Dictionary>(Json::parse(R"({"list":[{"key":"x","value":0},
        {"key":"a","value":1}, {"key":null,"value":2}, {"key":"a","value":3}, {"key":"b","value":4}]})"))
                                .value();
    EXPECT_TRUE(dictionary.keyCollision);
    // Five entries load but only x, a and b answer: the null key is not counted, and the first a
    // wins with 1.
    EXPECT_EQ(dictionary.Count(), 3);
    EXPECT_EQ(dictionary["a"], 1);

    dictionary.Remove("x");
    dictionary.Set("a", 10);
    // Removing x moved b from position 4 to 3. A lookup that still held the old position would
    // write to the wrong place.
    dictionary.Set("b", 40);
    EXPECT_THAT(dictionary.list, ElementsAre(Entry{"a", 10}, Entry{{}, 2}, Entry{"a", 3}, Entry{"b", 40}));

    dictionary.Clear();
    // Clearing leaves the flag as it was; it is worked out again when the list is next taken in.
    EXPECT_TRUE(dictionary.keyCollision);
    dictionary.OnAfterDeserialize();
    EXPECT_FALSE(dictionary.keyCollision);
}

/// Every key the dictionary answers for, with its value.
std::map<std::string, int> Answers(const Dictionary& dictionary) {
    std::map<std::string, int> answers;
    // `value()` throws on a null key, so a dictionary that answered for one would fail the test
    // here.
    for (const auto& [key, value] : dictionary) answers[key.value()] = value;
    return answers;
}

TEST(GenericDictionaryTest, ASaveAndLoadGivesTheSameAnswersAfterAnyChange) {
    Dictionary dictionary = FromJson<Dictionary>(Json::parse(R"({"list":[{"key":"a","value":1},
        {"key":"x","value":0}, {"key":"a","value":3}, {"key":null,"value":2}, {"key":"x","value":8},
        {"key":"a","value":6}]})"))
                                .value();
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"remove a", [&] { dictionary.Remove("a"); }},
        {"set a", [&] { dictionary.Set("a", 5); }},
        {"remove the pair x",
         [&] {
             // The later x with 8 must go too. Left in the list, it would answer for x after a
             // reload, or make the `Add` below throw.
             dictionary.Remove(Entry{"x", 0});
         }},
        {"add x", [&] { dictionary.Add("x", 7); }},
        {"set x", [&] { dictionary.Set("x", 9); }},
        {"add b", [&] { dictionary.Add("b", 4); }},
        {"remove a again", [&] { dictionary.Remove("a"); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        // The reloaded copy builds its lookup from the list alone, so any difference means that
        // the live lookup and the list have drifted apart.
        const auto reloaded = FromJson<Dictionary>(ToJson(dictionary)).value();
        EXPECT_EQ(Answers(reloaded), Answers(dictionary)) << "after " << name;
    }
    EXPECT_THAT(Answers(dictionary), ElementsAre(Pair("b", 4), Pair("x", 9)));
    // The null entry outlives all the changes, while x and b stand in the order they were added.
    EXPECT_THAT(dictionary.list, ElementsAre(Entry{{}, 2}, Entry{"x", 9}, Entry{"b", 4}));
    dictionary.Remove("x");
    // Removing x moved b from position 2 to 1, and both the read and the write below must follow
    // it there.
    EXPECT_EQ(dictionary["b"], 4);
    dictionary.Set("b", 1);
    EXPECT_THAT(dictionary.list, ElementsAre(Entry{{}, 2}, Entry{"b", 1}));
}

struct Card : Asset {};
using GenericDictionaryAssetTest = GameTest;

TEST_F(GenericDictionaryAssetTest, TwoAssetsWithOnePathAreTwoKeys) {
    const Ref<Card> ace = Resources::Add<Card>("Cards/Ace");
    const Ref<Card> twin = Resources::Add<Card>("Cards/Ace");
    const Ref<Card> king = Resources::Add<Card>("Cards/King");
    OvridGame::Utilities::CustomSerializable::GenericDictionary<Ref<Card>, int> dictionary;
    dictionary.Add(king, 3);
    dictionary.Add(twin, 2);
    dictionary.Add(ace, 1);
    EXPECT_THROW(dictionary.Add(ace, 9), std::invalid_argument);
    // Null is refused as a key by `Add`, though a loaded list may contain one.
    EXPECT_THROW(dictionary.Add(nullptr, 9), std::invalid_argument);

    EXPECT_EQ(dictionary.Count(), 3);
    EXPECT_EQ(dictionary[ace], 1);
    EXPECT_EQ(dictionary[twin], 2);
    // The king was added first but comes last, so keys are not listed in the order of insertion.
    EXPECT_EQ(dictionary.Keys().back(), king);
    dictionary.Remove(twin);
    // Removing the twin must not take the ace with it, although their paths are equal.
    EXPECT_EQ(dictionary.TryGetValue(ace), 1);
    EXPECT_FALSE(dictionary.ContainsKey(twin));
}

TEST(GenericDictionaryTest, CopiesOnlyIntoAnArrayWithRoom) {
    Dictionary dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    std::array<Entry, 3> array;
    // Both arguments are bad here, and the missing array is reported before the negative index.
    EXPECT_THAT([&] { dictionary.CopyTo({}, -1); },
                FailsWith<std::invalid_argument>("The array cannot be null."));
    EXPECT_THAT([&] { dictionary.CopyTo(array, -1); },
                FailsWith<ArgumentOutOfRangeError>("cannot be negative"));
    // From index 2 an array of 3 has one free place, but there are two entries.
    EXPECT_THAT([&] { dictionary.CopyTo(array, 2); }, FailsWith<std::invalid_argument>("fewer elements"));
    dictionary.CopyTo(array, 1);
    // Copying from index 1 leaves element 0 untouched.
    EXPECT_THAT(array, ElementsAre(Entry{}, Entry{"a", 1}, Entry{"b", 2}));
}

}  // namespace
}  // namespace Testing
