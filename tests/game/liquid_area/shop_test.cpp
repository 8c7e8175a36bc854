/*
 * Checks buying, picking and saving containers in the shop, and what a change of container does to
 * paint, price and the bucket's fluid. The tests tap the real grid and then read the outcome from
 * which parts of each entry are shown, so an entry's index is its position in the grid. The saving
 * tests stop the game, read or replace its JSON files and start it again. Entry 0 is in play on a
 * first run.
 */
#include "game/levels/level.h"
#include "game/liquid_area/ui_liquid_item.h"
#include "game/mixing/bucket_controller.h"
#include "game/mixing/color_manager.h"
#include "support/liquid_area_fixture.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class ShopTest : public LiquidAreaTest {
protected:
    void OpenShop(int money) {
        PlayAtTheTable(20.0f, money);
        TapAt(Controls::Shop);
    }

    // Gives the matching grid indexes in ascending order. It takes a plain function pointer, so
    // the conditions passed in cannot capture anything.
    static std::vector<int> EntriesWhere(bool (*holds)(const LiquidArea::UiLiquidItem&)) {
        std::vector<int> found;
        for (int i = 0; i < std::ssize(Shop().uiLiquidItems); ++i) {
            if (holds(*Shop().uiLiquidItems[i])) found.push_back(i);
        }
        return found;
    }
    static std::vector<int> Marked() {
        return EntriesWhere([](const auto& item) { return item.selectObject->IsActive(); });
    }
    // An entry counts as owned when its price is hidden.
    static std::vector<int> Owned() {
        return EntriesWhere([](const auto& item) { return !item.priceObject->IsActive(); });
    }
    static std::vector<int> WithinReach() {
        return EntriesWhere([](const auto& item) { return !item.priceAndRwContents->IsActive(); });
    }
};

TEST_F(ShopTest, AContainerBoughtWithTheLastCoinIsKeptAndCanBePickedAgain) {
    OpenShop(150);
    TapAt(Controls::GridEntry(2));
    // The tap on entry 2 was refused, so the mark has not moved.
    EXPECT_THAT(Marked(), ElementsAre(0));

    TapAt(Controls::GridEntry(1));
    // Entry 1 costs the whole 150. Picking it again below therefore works only if an owned
    // container is not charged for twice.
    EXPECT_EQ(Money(), 0.0f);
    TapAt(Controls::GridEntry(0));
    TapAt(Controls::GridEntry(1));
    EXPECT_THAT(Marked(), ElementsAre(1));
    // The three swaps must not leave earlier containers behind in the holder.
    EXPECT_EQ(Shop().containerHolder->ChildCount(), 1);

    game.KillOnceSaved();
    EXPECT_EQ(game.ReadFile("liquidItemsState.json"),
              R"({"purchaseStatuses":[1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})");
    Play();
    EXPECT_THAT(Marked(), ElementsAre(1));
    EXPECT_THAT(Owned(), ElementsAre(0, 1));
}

TEST_F(ShopTest, TheContainerInPlayIsSavedAsSoonAsTheShopIsMade) {
    struct Case {
        const char* statuses;  ///< Saved before the start; none for a first run.
        int savedIndex;
        int writtenIndex;
        std::string writtenStatuses;
    };
    // The first run comes first, on an empty data folder.
    for (const Case& saved : {Case{nullptr, 0, 0, "1"}, Case{"[0,0,1]", 18, 0, "1,0,1"}}) {
        SCOPED_TRACE(saved.writtenStatuses);
        game.Kill();
        if (saved.statuses) {
            game.WriteFile("liquidItemsState.json",
                           fmt::format(R"({{"purchaseStatuses":{}}})", saved.statuses));
            game.WriteFile("savegame.json", fmt::format(R"({{"liquid_index_key":{}}})", saved.savedIndex));
        }
        Play();
        std::string statuses = saved.writtenStatuses;
        while (statuses.size() < 2 * Shop().liquidItemProps.size() - 1) statuses += ",0";
        game.KillOnceSaved();
        game.TakeWarnings();

        EXPECT_EQ(game.ReadFile("liquidItemsState.json"),
                  fmt::format(R"({{"purchaseStatuses":[{}]}})", statuses));
        EXPECT_THAT(game.ReadFile("savegame.json"),
                    testing::HasSubstr(fmt::format(R"("liquid_index_key":{})", saved.writtenIndex)));
    }
}

TEST_F(ShopTest, ASwapRebuildsTheBucketsPaintAndPickingTheContainerInPlayDoesNot) {
    OpenShop(150);
    const auto bucketPaint = [] { return CurrentLevel().bucketController->vexaContainer; };
    const Ref<FluidContainer> first = bucketPaint();
    TapAt(Controls::GridEntry(0));
    // A reference tests false once its object is destroyed, so this and the next line show that
    // the same fluid is still alive.
    EXPECT_TRUE(first);
    EXPECT_EQ(bucketPaint(), first);

    // Entry 1 is bought with the 150 and entry 0 is already owned, so both a purchase and a plain
    // pick must rebuild the fluid.
    for (const int entry : {1, 0}) {
        SCOPED_TRACE(entry);
        const Ref<FluidContainer> before = bucketPaint();
        TapAt(Controls::GridEntry(entry));
        EXPECT_THAT(Marked(), ElementsAre(entry));
        EXPECT_FALSE(before);
        EXPECT_TRUE(bucketPaint());
        // The ring holds its own reference and has to be pointed at the new fluid.
        EXPECT_EQ(Ring().container, bucketPaint());
    }
}

TEST_F(ShopTest, TheMarkStaysOnTheContainerInPlayWhenAPurchaseIsRefused) {
    OpenShop(149);
    // With this object off before the tap, the refusal has to come from the missing coin, 149
    // against a price of 150.
    Shop().uiLiquidItems[1]->blackOpacity->SetActive(false);
    TapAt(Controls::GridEntry(1));
    EXPECT_THAT(Marked(), ElementsAre(0));
    EXPECT_EQ(Money(), 149.0f);
}

TEST_F(ShopTest, EachColourBringsThreeMoreWithinReachTheFirstOfThemFree) {
    OpenShop(2000);
    TapAt(Controls::GridEntry(3));
    // Even 2000 coins do not buy entry 3 before another colour has been reached.
    EXPECT_THAT(Owned(), ElementsAre(0));

    Mixora::ColorManager::Instance().NextColor();
    EXPECT_THAT(WithinReach(), ElementsAre(0, 1, 2, 3, 4, 5));
    TapAt(Controls::GridEntry(3));
    EXPECT_THAT(Owned(), ElementsAre(0, 3));
    QuitAndPlay();
    // The second group of three stays within reach after a restart.
    EXPECT_EQ(WithinReach().size(), 6U);
}

TEST_F(ShopTest, ThePriceCarriesOverASwapAndThePaintDoesNot) {
    PlayAtTheTable(10.0f, 150);
    InjectFor(1.3f);
    TapAt(Controls::Shop);
    TapAt(Controls::GridEntry(0));
    // Picking the container already in play leaves its paint alone.
    EXPECT_GT(PaintInContainer(), 0.0f);
    TapAt(Controls::GridEntry(1));
    EXPECT_EQ(PaintInContainer(), 0.0f);
    TapAt(Controls::CloseSheet);
    TapAt(Controls::SellContainer);
    // The purchase used up all 150, so these 90 are the price of the one full load injected before
    // the swap.
    EXPECT_EQ(Money(), 90.0f);
}

TEST_F(ShopTest, NothingBoughtIsLostToAnOddSave) {
    struct Case {
        const char* statuses;
        int savedIndex;
        int inPlay;
        std::vector<int> owned;
    };
    // Statuses of 7 and -1 count as not owned, a list that is too short is filled up, and the
    // container in play is owned even if its status is missing. An index of 18 or -1 falls back to
    // entry 0.
    for (const Case& odd :
         {Case{"[1,0,1]", 2, 2, {0, 2}}, Case{"[1,7,-1,1]", 0, 0, {0, 3}}, Case{"[1]", 1, 1, {0, 1}},
          Case{"[1,1]", 18, 0, {0, 1}}, Case{"[]", -1, 0, {0}}}) {
        SCOPED_TRACE(odd.statuses);
        game.KillOnceSaved();
        game.WriteFile("liquidItemsState.json", fmt::format(R"({{"purchaseStatuses":{}}})", odd.statuses));
        game.WriteFile("savegame.json", fmt::format(R"({{"liquid_index_key":{}}})", odd.savedIndex));
        Play();
        EXPECT_THAT(Marked(), ElementsAre(odd.inPlay));
        EXPECT_EQ(Owned(), odd.owned);
        // Only a replaced index is warned about, once; odd statuses raise no warning of their own.
        EXPECT_EQ(game.TakeWarnings().size(), odd.inPlay == odd.savedIndex ? 0U : 1U);
    }
}

}  // namespace
}  // namespace Testing
