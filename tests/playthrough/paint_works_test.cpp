/*
 * Plays one continuous session of the paint game by tapping fixed controls, and reads the outcome
 * from the HUD, the managers and the money. Money links the helpers: EarnedOver measures its
 * change while game time passes, SaveUp raises it by tapping and selling, and Buy saves up to a
 * price before tapping a control. The test is strictly ordered, because each expected price and
 * ring string depends on the purchases before it. It ends with a restart and compares what comes
 * back.
 */
#include "game/mixing/color_manager.h"
#include "game/mixing/incremental_manager.h"
#include "platform/ui/text.h"
#include "services/game_manager.h"
#include "support/device_output.h"
#include "support/sent_events.h"
#include "support/shipped_game.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/menu_manager.h"
#include "ui/panels/tutorial_panel.h"

namespace Testing {
namespace {

using namespace Game::Scripts::Mixora;
using namespace OvridGame::Managers;
using testing::Contains;
using testing::IsEmpty;

/// A player who can look at anything, but acts by the pointer alone.
class PaintWorksPlaythrough : public ShippedGameTest {
protected:
    static UI::GamePanel& Hud() { return *MenuManager::Instance().GamePanel(); }
    static bool IsTutorialShown() { return MenuManager::Instance().TutorialPanel()->Owner().IsActive(); }

    float EarnedOver(int seconds, bool isTapping) {
        const float before = Money();
        for (int i = 0; i < seconds; ++i) {
            if (isTapping) TapAt(Controls::Works);
            game.Wait(1.0f);
        }
        return Money() - before;
    }

    void SaveUp(float amount) {
        // A round is five seconds of tapping and then a sale, so the balance may overshoot the
        // amount. The cap of 100 rounds turns a stalled income into a failed assertion instead of
        // an endless loop.
        for (int round = 0; round < 100 && Money() < amount; ++round) {
            EarnedOver(5, true);
            TapAt(Controls::Sell);
        }
        ASSERT_GE(Money(), amount);
    }

    void Buy(Vec2 control, float price) {
        SaveUp(price);
        // Read after SaveUp, whose sales and drops change the money.
        const float before = Money();
        TapAt(control);
        EXPECT_NEAR(Money(), before - price, Ring().totalRevenue) << "a drop may land during the tap";
    }

    DeviceOutput device{game};
};

TEST_F(PaintWorksPlaythrough, FromTheFirstStartToTheNextColourAndARestart) {
    Play();
    EXPECT_EQ(Hud().collectibleBarText->GetText(), "20");
    EXPECT_EQ(Ring().GetPigmentIndex(), "0/");

    // The starting money buys a pigment and nothing else. Buttons do not end the tutorial.
    for (const Vec2& control : {Controls::NextColor, Controls::Merge, Controls::Speed}) TapAt(control);
    Buy(Controls::Paint, 20.0f);
    EXPECT_EQ(Ring().GetPigmentIndex(), "0/0/");
    EXPECT_TRUE(IsTutorialShown());

    // Drops pay by themselves, and faster for a player who taps. Once they stop, the hint asks for more.
    const float idleIncome = EarnedOver(6, false);
    EXPECT_GT(idleIncome, 0.0f);
    EXPECT_THAT(device.TakeSoundNames(), Contains("Drip"));
    // Both spans last six seconds, so the incomes compare directly: an idle income of 4 asks for
    // more than 6 here.
    EXPECT_GT(EarnedOver(6, true), 1.5f * idleIncome);
    EXPECT_FALSE(IsTutorialShown() || Hud().tapToSpeed->IsActive());
    game.Wait(3.0f);
    EXPECT_TRUE(Hud().tapToSpeed->IsActive());

    // A sale pays the paint value and moves the bucket's litres into the stock.
    const float worth = Money() + GameManager::Instance().paintRevenue;
    // Without some paint value the sale check below would pass even if nothing was sold.
    ASSERT_GT(worth, Money());
    TapAt(Controls::Sell);
    EXPECT_GE(Money(), worth);
    EXPECT_EQ(Hud().colorPriceText->GetText(), "0");
    EXPECT_TRUE(game.WaitUntil([] { return GameManager::Instance().HavePaintLiter(); }));

    Buy(Controls::Paint, 28.0f);
    Buy(Controls::Merge, 40.0f);
    // The ring held "0/0/" and the last purchase added one more, so the merge turns three "0/"
    // entries into a single "1/".
    EXPECT_TRUE(game.WaitUntil([] { return Ring().GetPigmentIndex() == "1/"; }));
    Buy(Controls::Speed, 25.0f);
    // These two purchases bring the ring to "1/0/0/", the string expected in the event below.
    for (const float price : {36.0f, 44.0f}) Buy(Controls::Paint, price);

    Buy(Controls::NextColor, 2000.0f);
    EXPECT_EQ(Ring().GetPigmentIndex(), "0/");
    EXPECT_EQ(Hud().nextColorPriceText->GetText(), "5.0K");
    EXPECT_THAT(SentEvents(game), Contains(SentEvent{"Blue_is_opened", 1, {{"Red_is_completed", "1/0/0/"}}}));
    Buy(Controls::Paint, 52.0f);

    // Nothing is earned behind the settings, and sound can be switched off there.
    TapAt(Controls::Settings);
    EXPECT_EQ(EarnedOver(2, false), 0.0f);
    TapAt(Controls::SoundSwitch);
    TapAt(Controls::CloseSettings);
    EXPECT_GT(EarnedOver(4, false), 0.0f);

    // Only whole money is expected back after the restart: 57.8 would return as 57.
    const float money = std::floor(Money());
    const std::string litres = Hud().colorLiterText->GetText();
    // Emptied here so that the final sound check covers just the time after the restart, and so
    // shows that the switch was remembered.
    device.TakeSounds();
    QuitAndPlay();
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Hud().colorLiterText->GetText(), litres);
    EXPECT_EQ(ColorManager::Instance().ActiveColorIndex(), 1);
    EXPECT_EQ(Ring().GetPigmentIndex(), "0/0/");
    EXPECT_FLOAT_EQ(IncrementalManager::Instance().speed, 0.975f);
    Buy(Controls::Paint, 60.0f);
    EXPECT_GT(EarnedOver(3, false), 0.0f);
    EXPECT_THAT(device.TakeSoundNames(), IsEmpty());
    EXPECT_THAT(game.TakeWarnings(), IsEmpty());
}

}  // namespace
}  // namespace Testing
