/*
 * Checks the main panel of the play scene: its texts, the paint swatch, the developer marker and
 * the buttons that spend money. Tests change the game through its managers or by tapping, then
 * read the widgets. Saved files, the decimal separator and the device's id are set before Play(),
 * so that the scene starts from them.
 */
#include "game/mixing/color_manager.h"
#include "game/mixing/incremental.h"
#include "game/mixing/incremental_manager.h"
#include "panels_fixture.h"
#include "support/allocation_counter.h"
#include "ui/panels/level_progress_bar.h"

namespace Testing {
namespace {

using namespace Game::Scripts::Mixora;

class GamePanelTest : public PanelsTest {
protected:
    // The enum's value is the index into incrementalItems, so the scene's list has to keep the
    // enum's order.
    static bool IsOffered(UpgradeType type) {
        return Shows(
            IncrementalManager::Instance().incrementalItems[static_cast<int>(type)]->purchasableButton);
    }
};

TEST_F(GamePanelTest, TextsFollowMoneyLitresAndPaintValueInTheDevicesCulture) {
    game.environment.decimalSeparator = ",";
    Play();
    EXPECT_EQ(Hud().collectibleBarText->GetText(), "20");
    EXPECT_EQ(Hud().colorLiterText->GetText(), "0,0毫升");
    EXPECT_EQ(Hud().nextColorPriceText->GetText(), "2,0K");

    // The 20 at the start and these 1480 make 1500, which is shortened to 1,5K.
    GiveMoney(1480.0f);
    Manager().IncreaseColorLiter(12.0f);
    Manager().IncreaseColorPrice(37.0f);
    EXPECT_EQ(Hud().collectibleBarText->GetText(), "1,5K");
    EXPECT_EQ(Hud().colorLiterText->GetText(), "12,0毫升");
    EXPECT_EQ(Hud().colorPriceText->GetText(), "37");
}

TEST_F(GamePanelTest, TheLevelAfterTheLargestIntDoesNotWrapRound) {
    // This is the largest 32-bit int. The next level's number is one more, so the sum has to be
    // made in a wider type.
    game.WriteFile("preferences.json", R"({"DisplayingLevel":2147483647})");
    Play();
    EXPECT_EQ(Hud().levelProgressBar->nextLevelIndexText->GetText(), "2147483648");
}

TEST_F(GamePanelTest, TheSwatchEndsOpaqueOnTheLatestColour) {
    Play();
    Ring().StopDripping();
    Hud().UpdateColorFill(Color::Hex(0xFF0000));
    game.Wait(0.3f);
    // The second colour comes 0.3 s after the first and has an alpha of 0.25. The swatch has to
    // end on blue, not red, and must not take over that alpha.
    Hud().UpdateColorFill(Color::Hex(0x0000FF, 0.25f));
    game.Wait(0.6f);
    // The alpha is set to 1 for this comparison and checked by itself below, so a failure tells a
    // wrong colour from a see-through one.
    EXPECT_THAT(Hud().colorImage->color.WithAlpha(1.0f), IsNear(Color::Hex(0x0000FF)));
    EXPECT_GE(Hud().colorImage->color.a, 1.0f);
}

TEST_F(GamePanelTest, RefreshingAllocatesNothingOnceWarm) {
    Play();
    const auto refresh = [] {
        GiveMoney(1234.0f);
        Manager().IncreaseColorPrice(1234.0f);
        Manager().DecreaseColorLiter(12345.6f);
        Hud().UpdateColorFill(Color::White());
    };
    // Three rounds may allocate while buffers grow to size; only the fourth is counted.
    for (int i = 0; i < 3; ++i) refresh();
    EXPECT_EQ(AllocationsDuring(refresh), 0U);
}

TEST_F(GamePanelTest, TheDeveloperMarkerShowsOnListedDevicesOnly) {
    // Replaces the one settings file and passes every other path on to the shipped assets.
    const auto listing = [](std::string_view path) {
        return path == "DeveloperSettings.json" ? R"({"editorCode":"1","deviceIds":["other","ab12"]})"
                                                : Content::ShippedAsset(path);
    };
    // The id has to match exactly: another case does not count, and neither does a device without
    // an id.
    for (const auto& [id, isListed] : {std::pair{"ab12", true}, {"AB12", false}, {"", false}}) {
        game.environment.device.uniqueIdentifier = id;
        Play(Content::GameProject(listing));
        EXPECT_EQ(Shows(Hud().deviceTest), isListed) << id;
    }
}

// The rest guard the scene's wiring.

TEST_F(GamePanelTest, ALevelLoadKeepsTheRunsMoney) {
    PlayWithMoney(100);
    GiveMoney(50.0f);
    OvridGame::Levels::LevelManager::Instance().LoadNextLevel();
    // 150 has to survive the load. Falling back to the 100 at the start would lose what was earned
    // since.
    game.Step();
    EXPECT_EQ(Money(), 150.0f);
}

TEST_F(GamePanelTest, ADoubleTapBuysOnlyTheColourThatThePlayerCanPayFor) {
    PlayWithMoney(4500);  // What is left covers Blue's price again, but not Yellow's.
    TapAt(Controls::NextColor);
    // The first tap leaves 4500 - 2000 = 2500, so a button still at the old price would sell a
    // second time here.
    TapAt(Controls::NextColor);
    EXPECT_EQ(ColorManager::Instance().ActiveColorIndex(), 1);
    EXPECT_EQ(Money(), 2500.0f);
}

TEST_F(GamePanelTest, AnUpgradeIsGreyedAtOnceWhenItsNewPriceIsTooHigh) {
    PlayWithMoney(50);  // Speed costs 25, and then 44.
    TapAt(Controls::Speed);
    // The 25 left would pay the old price of 25 but not the new one of 44.
    EXPECT_EQ(Money(), 25.0f);
    EXPECT_FALSE(IsOffered(UpgradeType::Speed));
}

TEST_F(GamePanelTest, AFullRingOffersPaintFromTheFirstFrameUntilTheMomentItCanMerge) {
    game.WriteFile("purchasedPigment.json", R"({"colorIndex":[2,2,2,2,0,0]})");
    PlayWithMoney(1000);
    EXPECT_TRUE(IsOffered(UpgradeType::Paint));

    // Two paints of index 0 are already in the ring. The third makes a merge possible, and Merge
    // takes over from Paint.
    Ring().CreatePaint(0);
    EXPECT_TRUE(IsOffered(UpgradeType::Merge));
    EXPECT_FALSE(IsOffered(UpgradeType::Paint));
}

TEST_F(GamePanelTest, MoneyEarnedInTheLiquidAreaShowsOnTheButtonsAfterwards) {
    PlayWithMoney(0);
    TapAt(Controls::Fill);
    // This is the next colour's price, and it arrives while the buttons are hidden. They have to
    // be up to date once the player is back.
    GiveMoney(2000.0f);
    TapAt(Controls::Home);
    EXPECT_TRUE(IsOffered(UpgradeType::Speed));
    EXPECT_TRUE(Shows(Hud().nextColorPurchasableImage));
    EXPECT_FALSE(Shows(Hud().nextColorUnpurchasableImage));
}

}  // namespace
}  // namespace Testing
