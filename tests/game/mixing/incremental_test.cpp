/*
 * Checks the upgrade cards: how a price grows, when a purchase is offered, what it changes and
 * which saved steps are accepted. A step holds a price, a value and a purchase count. The tests
 * put one into the savegame before play begins, because that is when it is restored and checked,
 * then buy through the cards and compare the step, the money and the ring.
 */
#include "game/mixing/incremental.h"

#include <limits>

#include "game/mixing/incremental_manager.h"
#include "works_test.h"

namespace Testing {
namespace {

using testing::SizeIs;

constexpr int Most = std::numeric_limits<int>::max();

// The price is base + increment * index + ratio * index * (index + 1) / 2, with the fraction
// dropped. For index 2 that is 100 + 100 + 2 * 3 = 206, and with a ratio of 2.5 it is 207.5, which
// gives 207. At index 50000 the last term alone is about 2.5 billion, beyond the int range, so the
// result stops at the limit.
TEST(UpgradePriceTest, GrowsByALinearAndATriangularTermAndSaturates) {
    const struct {
        int index;
        int whole;
        float fractional;
    } cases[] = {
        {0, 100, 100.0f}, {1, 152, 152.0f},       {2, 206, 207.0f},
        {3, 262, 265.0f}, {50000, Most, 0x1p31f}, {Most, Most, 0x1p31f},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Incremental::CalculatePrice(100, 50, each.index, 2), each.whole);
        EXPECT_EQ(Incremental::CalculatePrice(100, 50, each.index, 2.5f), each.fractional);
    }
}

class IncrementalTest : public WorksTest {
protected:
    // Writes the whole savegame with this single step in it, so a second call replaces the first
    // step instead of adding to it. It has no effect on a game already running.
    void SaveStep(std::string_view upgrade, std::string_view step) {
        game.WriteFile("savegame.json", fmt::format(R"({{"{}upgradeStep":{}}})", upgrade, step));
    }
    static const UpgradeStep& SpeedStep() { return IncrementalManager::Instance().blocks[0]->step; }
    static const UpgradeStep& PaintStep() { return IncrementalManager::Instance().blocks[1]->step; }
    static bool IsOffered(const std::string& upgrade) { return IsShown(upgrade + "Card/Affordable"); }
};

TEST_F(IncrementalTest, APurchaseNeedsThePriceWithoutItsFractionAndIsSavedAtOnce) {
    // The price of 30.9 counts as 30: 29 is not enough, and one more coin is.
    SaveStep("Paint", R"({"price":30.9,"value":0,"updateIndex":9})");
    PlayQuietly({0}, 29);
    EXPECT_FALSE(IsOffered("Paint"));
    // Calls the handler directly, since the purchase itself has to refuse and not just the look of
    // the card.
    IncrementalManager::Instance().incrementalItems[1]->OnClickBuyFromIncrementalItem();
    EXPECT_EQ(Ring().PigmentCount(), 1);

    GiveMoney(1.0f);
    TapAt(Controls::Paint);
    EXPECT_EQ(Money(), 0.0f);
    // The tenth purchase is priced with base 20, increment 8 and ratio 0.05: 20 + 80 + 0.05 * 55 =
    // 102.75, shown as 102.
    EXPECT_EQ(TextOf("PaintCard/Price"), "102");
    Play();
    EXPECT_EQ(Ring().PigmentCount(), 2);
    EXPECT_EQ(TextOf("PaintCard/Price"), "102");
}

TEST_F(IncrementalTest, SpeedStopsAtItsLimitAndItsLastRowButGoesOnCosting) {
    SaveStep("Speed", R"({"price":10,"value":0.26,"updateIndex":4})");
    PlayQuietly({0}, 1000);
    EXPECT_EQ(IncrementalManager::Instance().SpeedIndex(), 4);
    TapAt(Controls::Speed);
    TapAt(Controls::Speed);
    // The value stops at 0.25 and SpeedIndex at 5, while the purchase count goes on to 6 and the
    // price with it. The two purchases cost 10 and 160, which leaves 830 of the 1000.
    EXPECT_EQ(SpeedStep(), (UpgradeStep{199.0f, 0.25f, 6}));
    EXPECT_EQ(IncrementalManager::Instance().speed, 0.25f);
    EXPECT_EQ(IncrementalManager::Instance().SpeedIndex(), 5);
    EXPECT_EQ(Money(), 830.0f);
}

TEST_F(IncrementalTest, AFullRingBlocksPaintOnlyWhileAMergeIsPossible) {
    // Six pigments fill the ring, but no level below the top has three, so paint stays on offer to
    // avoid a dead end.
    PlayQuietly({2, 2, 1, 1, 0, 0}, 1000);
    EXPECT_TRUE(IsOffered("Paint"));
    EXPECT_FALSE(IsOffered("Merge"));

    // The first pass buys a seventh pigment, which makes three of level 0, so paint is blocked and
    // a merge offered. The second pass merges them into a third level 1, which leaves five
    // pigments and offers both.
    for (const char* ring : {"2/2/1/1/0/0/0/", "2/2/1/1/1/"}) {
        TapAt(Ring().HaveMergeableObject() ? Controls::Merge : Controls::Paint);
        EXPECT_EQ(Ring().GetPigmentIndex(), ring);
        EXPECT_EQ(IsOffered("Paint"), Ring().PigmentCount() < 6);
        EXPECT_TRUE(IsOffered("Merge"));
    }
}

TEST_F(IncrementalTest, ASavedStepThatPlayCannotProduceGivesWayToTheFirst) {
    // Each step has one bad field: a negative count, a price of zero or far below it, or a value
    // of zero or far above the start. One bad field discards the whole step, with one warning.
    for (const char* step :
         {R"({"price":50,"value":0.5,"updateIndex":-1})", R"({"price":0,"value":0.5,"updateIndex":3})",
          R"({"price":-1e300,"value":0.5,"updateIndex":3})", R"({"price":50,"value":0,"updateIndex":3})",
          R"({"price":50,"value":1e30,"updateIndex":3})"}) {
        SCOPED_TRACE(step);
        SaveStep("Speed", step);
        Play();
        EXPECT_EQ(SpeedStep(), (UpgradeStep{25.0f, 1.0f, 0}));
        EXPECT_THAT(game.TakeWarnings(), SizeIs(1));
    }
}

TEST_F(IncrementalTest, ASavedSpeedStandsWhenItLiesBetweenTheStartAndTheLowest) {
    // The lower bound is 0.25 and the upper one is the start value from the settings, both
    // inclusive. The rows starting at 150 show that the upper bound is not fixed at 1.
    const struct {
        int startValue;
        float saved;
        bool stands;
    } cases[] = {
        {1, 0.25f, true}, {1, 1.0f, true},     {1, 0.2f, false},
        {1, 1.5f, false}, {150, 120.0f, true}, {150, 151.0f, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} from {}", each.saved, each.startValue));
        SaveStep("Speed", fmt::format(R"({{"price":70,"value":{},"updateIndex":3}})", each.saved));
        PlayTuned("Prices.json", [&](std::string& prices) {
            Replace(prices, R"("expoRatio": 4, "startValue": 1)",
                    fmt::format(R"("expoRatio": 4, "startValue": {})", each.startValue));
        });
        const UpgradeStep first{25.0f, static_cast<float>(each.startValue), 0};
        EXPECT_EQ(SpeedStep(), each.stands ? (UpgradeStep{70.0f, each.saved, 3}) : first);
        EXPECT_EQ(IncrementalManager::Instance().speed, SpeedStep().value);
        EXPECT_THAT(game.TakeWarnings(), SizeIs(each.stands ? 0 : 1));
    }
}

TEST_F(IncrementalTest, SpeedPricesDropTheFractionOfTheRatioAndTheOthersFloorTheSum) {
    PlayTuned(
        "Prices.json",
        [](std::string& prices) {
            // Both upgrades get the same numbers, so any difference between their prices comes
            // from the rounding alone.
            for (const char* shipped : {R"("baseValue": 25, "increment": 15, "expoRatio": 4)",
                                        R"("baseValue": 20, "increment": 8, "expoRatio": 0.05)"}) {
                Replace(prices, shipped, R"("baseValue": 100, "increment": 50, "expoRatio": 2.7)");
            }
        },
        2000);
    // Speed cuts the ratio 2.7 to 2, so its second price is 100 + 100 + 2 * 3 = 206. Paint keeps
    // 2.7 and floors the sum: 200 + 8.1 gives 208.
    for (const auto& [speed, paint] : {std::pair{152.0f, 152.0f}, {206.0f, 208.0f}, {262.0f, 266.0f}}) {
        TapAt(Controls::Speed);
        TapAt(Controls::Paint);
        EXPECT_EQ(SpeedStep().price, speed);
        EXPECT_EQ(PaintStep().price, paint);
    }
    EXPECT_EQ(TextOf("SpeedCard/Price"), "262");
    EXPECT_EQ(TextOf("PaintCard/Price"), "266");
}

TEST_F(IncrementalTest, ThePurchaseCountAndThePriceSaturate) {
    SaveStep("Speed", R"({"price":1,"value":0.5,"updateIndex":2147483647})");
    PlayQuietly({0}, 10);
    TapAt(Controls::Speed);
    // One more purchase on the largest int must not wrap to a negative count. The value still
    // moves on from 0.5 to 0.475.
    EXPECT_EQ(SpeedStep(), (UpgradeStep{0x1p31f, 0.475f, Most}));
    EXPECT_FALSE(IsOffered("Speed"));
}

}  // namespace
}  // namespace Testing
