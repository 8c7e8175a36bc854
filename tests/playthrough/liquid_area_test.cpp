/*
 * Plays the paint-selling table from filling the stock to buying a second container, then restarts
 * to see that money, litres and the new container were kept.
 */
#include "support/liquid_area_fixture.h"

namespace Testing {
namespace {

using LiquidAreaPlaythrough = LiquidAreaTest;

TEST_F(LiquidAreaPlaythrough, FromSellingPaintToASecondContainerAndARestart) {
    Play();
    for (int second = 0; second < 30; ++second) {
        TapAt(Controls::Works);
        game.Wait(1.0f);
    }
    TapAt(Controls::Sell);
    const float stock = Litres();
    // The sale below uses up about 20 litres, so the stock has to start above that.
    ASSERT_GT(stock, 22.0f);
    GoToTheTable();
    const float money = Money();

    // Half a load earns nothing yet.
    InjectFor(0.6f);
    EXPECT_EQ(TextOf("SellContainer/Price"), "0");
    TapAt(Controls::SellContainer);
    EXPECT_GT(PaintInContainer(), 0.0f);

    // Off the container the button greys out, and holding it does nothing.
    const float left = Litres();
    DragSyringe({-260, 300});
    EXPECT_TRUE(IsShown("EjectGreyed"));
    game.Press(CentreOf("Eject"));
    game.Wait(1.0f);
    game.Release();
    EXPECT_EQ(Litres(), left);

    // Undoing the drag of 300 takes 20 nudges of 15, so 30 are enough, and the loop stops once the
    // button is back.
    for (int nudge = 0; nudge < 30 && !IsShown("EjectButton"); ++nudge) DragSyringe({15, -15});
    InjectFor(1.9f);
    EXPECT_EQ(TextOf("SellContainer/Price"), "180");
    // For a two-digit amount such as 12.3 this compares "12.", so the tenths do not count.
    EXPECT_EQ(TextOf("Litres").substr(0, 3), fmt::format("{:.1f}", Litres()).substr(0, 3));

    TapAt(Controls::SellContainer);
    EXPECT_EQ(Money(), money + 180.0f);
    EXPECT_EQ(PaintInContainer(), 0.0f);
    game.Wait(0.5f);
    EXPECT_TRUE(IsShown("SellImage"));
    game.Wait(2.0f);
    EXPECT_FALSE(IsShown("SellContainer/Sellable"));

    TapAt(Controls::Shop);
    TapAt(Controls::GridEntry(1));
    TapAt(Controls::CloseSheet);
    TapAt(Controls::Home);
    const float litres = Litres();
    EXPECT_NEAR(litres, stock - 20.0f, 1.5f);

    QuitAndPlay();
    // The sale brought 180 and the container cost 150, which leaves 30.
    EXPECT_EQ(Money(), money + 30.0f);
    EXPECT_EQ(Litres(), litres);
    EXPECT_EQ(Shop().containerHolder->Child(0).Name(), "Star");
}

}  // namespace
}  // namespace Testing
