/*
 * Checks the way into the liquid area and back, and the cards that paints unlock as they are
 * found. Tests tap Fill and Home, then compare the panels, the camera priorities and the money to
 * see what is shown and what stands still. The card tests report finds to the collection panel or
 * write them to its file, and call Play() again to see what was kept. UnlockedCards() reads both
 * card lists, so each of those tests also checks that the two agree.
 */
#include "game/liquid_area/bucket_card.h"
#include "panels_fixture.h"
#include "platform/camera/virtual_camera.h"
#include "services/camera_control.h"
#include "support/editor_keypad.h"
#include "ui/panels/fill_liquid_panel.h"
#include "ui/panels/my_color_panel.h"
#include "ui/panels/pigment_card.h"

namespace Testing {
namespace {

using namespace OvridGame::Managers;
using testing::ElementsAre;

class LiquidPanelsTest : public PanelsTest {
protected:
    // Looked up at each call, so that a test which calls Play() again is not left holding the
    // earlier panel.
    static UI::FillLiquidPanel& Area() { return *Menus().FillLiquidPanel(); }
    static UI::MyColorPanel& Collection() { return *Menus().MyColorPanel(); }

    // The camera with the higher priority is the one in use, so comparing the two tells which view
    // the player has.
    static bool IsTableInView() {
        const CameraControl& cameras = CameraControl::Instance();
        return cameras.liquidCamera->priority > cameras.followerCamera->priority;
    }

    /// Such as "0: Red 0" for each unlocked card. The collection and the tray must agree.
    static std::vector<std::string> UnlockedCards() {
        // Generic because the two lists hold different card types with the same members. The
        // number printed is the card's slot, counted with the hidden ones, so a gap in the row
        // shows up in the text.
        const auto describe = [](const auto& cards) {
            std::vector<std::string> found;
            for (std::size_t i = 0; i < cards.size(); ++i) {
                if (!cards[i]->IsActive()) continue;
                found.push_back(
                    fmt::format("{}: {} {}", i, Enums::ToString(cards[i]->colorType), cards[i]->colorIndex));
            }
            return found;
        };
        // A mismatch is reported without ending the test, as ASSERT_EQ cannot be used in a
        // function that returns a value.
        EXPECT_EQ(describe(Collection().pigmentCards), describe(Collection().bucketCards));
        return describe(Collection().pigmentCards);
    }
};

TEST_F(LiquidPanelsTest, TheWorksRestWhileThePlayerIsInTheLiquidAreaEvenUnderALevelLoadedThere) {
    // The second round also loads a level from the editor while the player is in the area. The new
    // level must not bring back the main view or start the works.
    for (const bool isLoadedThere : {false, true}) {
        SCOPED_TRACE(isLoadedThere);
        Play();
        Hud().ShowTapToSpeed();
        TapAt(Controls::Fill);
        if (isLoadedThere) {
            HoldEditorTrigger(game);
            TypeOnKeypad(game, "2580=");
            TapWidget(game, "LevelDropdown");
            // Options count from zero, so this is the third level, Seaside.
            TapWidget(game, "Option2");
            TapWidget(game, "LoadLevel");
            ASSERT_THAT(std::string(CurrentLevel().Name()), testing::HasSubstr("Seaside"));
            ASSERT_FALSE(IsShown("EditorPanel"));
        }
        EXPECT_EQ(Manager().Scene(), SceneType::Liquid);
        EXPECT_TRUE(IsTableInView());
        EXPECT_TRUE(Shows(Area().fillLiquidPanel) && Shows(Area().turnHomeButton));
        EXPECT_FALSE(Shows(Hud().incrementalArea) || Shows(Hud().sellButton) ||
                     Shows(Area().fillLiquidButton) || Shows(Collection().myColorButton));
        // The 20 at the start must not change in 3 s here. The same wait after Home has to earn
        // something, which shows that the works were resting and not idle anyway.
        game.Wait(3.0f);
        EXPECT_EQ(Money(), 20.0f);

        TapAt(Controls::Home);
        EXPECT_FALSE(IsTableInView());
        EXPECT_TRUE(Shows(Hud().incrementalArea) && Shows(Hud().sellButton) &&
                    Shows(Collection().myColorButton));
        // The hint was up before the player went in, and coming back must not restore it along
        // with the buttons.
        EXPECT_FALSE(Shows(Hud().tapToSpeed));
        game.Wait(3.0f);
        EXPECT_GT(Money(), 20.0f);
    }
}

TEST_F(LiquidPanelsTest, TheNextColourComesBackOnlyWhileThereIsOne) {
    // Type 5 is the last colour, so a player on 4 still has one to buy and a player on 5 has none.
    // The doubled braces below are how fmt writes a single one.
    for (const auto& [activeType, comesBack] : {std::pair{4, true}, {5, false}}) {
        game.WriteFile("savegame.json", fmt::format(R"({{"ActiveColorType":{}}})", activeType));
        Play();
        TapAt(Controls::Fill);
        TapAt(Controls::Home);
        EXPECT_EQ(Shows(Hud().nextColorButtonHandler), comesBack);
    }
}

TEST_F(LiquidPanelsTest, TheOutOfPaintHintShowsUntilThereAreLitres) {
    Play();
    TapAt(Controls::Fill);
    EXPECT_TRUE(Shows(Area().outOfColorFbObject.at(0)));
    // Half a litre is enough, and the hint goes at once, without the player leaving and coming
    // back.
    Manager().IncreaseColorLiter(0.5f);
    EXPECT_FALSE(Shows(Area().outOfColorFbObject.at(0)));
    TapAt(Controls::Home);
    TapAt(Controls::Fill);
    EXPECT_FALSE(Shows(Area().outOfColorFbObject.at(0)));
}

TEST_F(LiquidPanelsTest, AContainerCanBeSoldFromAPriceOfOne) {
    Play();
    TapAt(Controls::Fill);
    // The zero stands between two prices that can be sold at, so both objects have to switch in
    // each direction.
    for (const auto& [price, text] : {std::pair{1, "1"}, {0, "0"}, {1500, "1.5K"}}) {
        Area().UpdateSellableObjectPriceText(price);
        EXPECT_EQ(Area().sellableObjectPriceText->GetText(), text);
        EXPECT_EQ(Shows(Area().sellableLiquidObject), price > 0);
        EXPECT_EQ(Shows(Area().unsellableLiquidObject), price == 0);
    }
}

TEST_F(LiquidPanelsTest, AnOpenSheetHidesTheWaysOutUntilItIsClosed) {
    Play();
    TapAt(Controls::MyColors);
    EXPECT_TRUE(Shows(Collection().colorPanel));
    EXPECT_FALSE(Shows(Area().fillLiquidButton));
    TapAt(Controls::CloseSheet);

    TapAt(Controls::Fill);
    TapAt(Controls::Shop);
    EXPECT_TRUE(Shows(Area().liquidObjectPanel));
    EXPECT_FALSE(Shows(Area().turnHomeButton));
    TapAt(Controls::CloseSheet);
    // This tap works only if closing the shop has brought the Home button back.
    TapAt(Controls::Home);
    EXPECT_EQ(Manager().Scene(), SceneType::Main);
}

TEST_F(LiquidPanelsTest, CardsUnlockOnceInTheOrderFoundAndStayAfterAKill) {
    // 2000 is the price of the next colour, so the tap on NextColor below can buy Blue.
    PlayWithMoney(2000);
    // The first colour's index 0 has its card from the start, so this is no discovery and nothing
    // is written.
    Collection().CheckNewPaint(0);
    EXPECT_EQ(game.ReadFile("discoveredColors.json"), "");
    Collection().CheckNewPaint(2);
    TapAt(Controls::NextColor);
    Collection().CheckNewPaint(2);
    // The same find again must not take a second card.
    Collection().CheckNewPaint(2);

    const auto expected = ElementsAre("0: Red 0", "1: Red 2", "2: Blue 0", "3: Blue 2");
    EXPECT_THAT(UnlockedCards(), expected);
    Play();
    EXPECT_THAT(UnlockedCards(), expected);
}

TEST_F(LiquidPanelsTest, AColourThatTheCatalogueLacksUnlocksNoCardAndStopsNoOther) {
    // The first four entries each lie one past an end: type 6 or -1, index 3 or -1. The fifth is
    // the highest type with the highest index, and is valid.
    game.WriteFile("discoveredColors.json", R"({"colorProps":[
        {"colorType":6,"colorIndex":0}, {"colorType":-1,"colorIndex":0}, {"colorType":0,"colorIndex":3},
        {"colorType":0,"colorIndex":-1}, {"colorType":5,"colorIndex":2}]})");
    Play();
    // A card's slot follows the entry's place in the file. The valid one is fifth and takes slot
    // 4, while the four before it stay hidden and give one warning each.
    EXPECT_THAT(UnlockedCards(), ElementsAre("4: Cyan 2"));
    EXPECT_EQ(game.TakeWarnings().size(), 4U);
}

TEST_F(LiquidPanelsTest, ADiscoveryPastTheLastCardIsStillSaved) {
    Play();
    // Two slots are left: Red 0 holds the first and index 1 takes the second, so index 2 finds no
    // card. The next Play() has the full lists again and shows it in slot 2.
    Collection().pigmentCards.resize(2);
    Collection().bucketCards.resize(2);
    Collection().CheckNewPaint(1);
    Collection().CheckNewPaint(2);
    EXPECT_THAT(UnlockedCards(), ElementsAre("0: Red 0", "1: Red 1"));
    Play();
    EXPECT_THAT(UnlockedCards(), ElementsAre("0: Red 0", "1: Red 1", "2: Red 2"));
}

}  // namespace
}  // namespace Testing
