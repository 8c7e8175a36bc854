/*
 * Checks how the syringe turns a stock of litres into paid loads, follows drags and takes its
 * colour from the cards. A full load is 10 litres and pays 90 when it completes, while an
 * unfinished load keeps its progress but pays nothing yet. Each test starts at the table with a
 * chosen stock, holds the injection for a set time and compares litres, price and paint.
 */
#include "game/liquid_area/bucket_card.h"
#include "support/liquid_area_fixture.h"

namespace Testing {
namespace {

using SyringeTest = LiquidAreaTest;

TEST_F(SyringeTest, InjectsWholeLoadsAndThenTheRestEachPaidWhenItIsDone) {
    // The rest is paid rounded up: 5.5 litres are worth 49.5 and 5.04 litres 45.36.
    const std::vector<std::pair<float, std::vector<int>>> cases{{25.5f, {0, 90, 180, 230}}, {5.04f, {0, 46}}};
    for (const auto& [litres, paid] : cases) {
        SCOPED_TRACE(litres);
        PlayAtTheTable(litres);
        Dip();
        std::vector<int> prices{0};
        for (int frame = 0; frame < 240; ++frame) {
            game.Step();
            // Only changes are recorded, so a payment made twice or split up would add an extra
            // entry.
            if (ContainerPrice() != prices.back()) prices.push_back(ContainerPrice());
        }
        EXPECT_EQ(prices, paid);
        EXPECT_EQ(Litres(), 0.0f);
        EXPECT_TRUE(IsShown("OutOfPaintHint"));
        EXPECT_FALSE(Syringe().vescoTarget->IsEnabled());
        // The press is still held from Dip and must end before the next case starts.
        game.Release();
    }
}

TEST_F(SyringeTest, AnInterruptedLoadKeepsItsPlaceAndPaysInFullOnce) {
    PlayAtTheTable(20.0f);
    InjectFor(0.6f);
    // Half a load leaves in 0.6 s, which makes a whole one last about 1.2 s.
    EXPECT_NEAR(Litres(), 15.0f, 0.2f);
    EXPECT_NEAR(Syringe().syringeColorModel->LocalScale().z, 0.5f, 0.02f);
    EXPECT_EQ(ContainerPrice(), 0);

    game.Wait(1.0f);
    EXPECT_THAT(Syringe().syringeModel->LocalPosition(), IsNear(Syringe().localSyringeRelease));
    InjectFor(0.65f);
    // The two presses add up to 1.25 s, just enough to finish this load without completing a
    // second.
    EXPECT_EQ(ContainerPrice(), 90);
}

TEST_F(SyringeTest, ALoadLetGoOfInItsLastMomentStillPaysAndMakesWayForTheNext) {
    PlayAtTheTable(20.0f);
    Dip();
    game.Wait(1.1f);
    while (Syringe().CalculateDuration() > 0.008f) game.Step(1, 0.002f);
    game.Release();
    ASSERT_EQ(ContainerPrice(), 0);

    InjectFor(1.3f);
    // The remnant of the first load pays its 90, and the rest of the 1.3 s completes a second.
    EXPECT_EQ(ContainerPrice(), 180);
}

TEST_F(SyringeTest, LeavingInMidLoadForfeitsItsPriceAndSavesTheLitres) {
    PlayAtTheTable(10.0f);
    Dip();
    game.Wait(0.6f);
    OvridGame::Managers::GameManager::Instance().SetScene(OvridGame::Managers::SceneType::Main);
    game.Wait(1.0f);
    EXPECT_EQ(ContainerPrice(), 0);
    EXPECT_FALSE(Syringe().vescoTarget->Owner().IsActive());
    QuitAndPlay();
    EXPECT_NEAR(Litres(), 5.0f, 0.2f);
}

TEST_F(SyringeTest, PoursNothingForAStockTooSmallToMakeALoad) {
    for (const float litres : {0.0f, 0.05f}) {
        PlayAtTheTable(litres);
        HoldWidget(game, "EjectButton", 2.0f);
        EXPECT_TRUE(IsShown("OutOfPaintHint")) << litres;
        EXPECT_EQ(PaintInContainer(), 0.0f) << litres;
        // An exact comparison, because a stock too small to pour must not be touched.
        EXPECT_EQ(Litres(), litres);
    }
}

TEST_F(SyringeTest, FollowsADragButNotOneThatBeganOnAWidget) {
    PlayAtTheTable(0.0f);
    const Vec3 start = Syringe().rayPoint->Position();
    game.Drag(CentreOf("BucketCard0"), LayoutPoint(200, 400));
    EXPECT_THAT(Syringe().rayPoint->Position(), IsNear(start));
    DragSyringe({-60, 0});
    EXPECT_LT(Syringe().rayPoint->Position().x, start.x - 0.3f);
}

TEST_F(SyringeTest, TakesTheColourOfAnUnlockedCardWhichRepeatsWhileHeld) {
    game.WriteFile("discoveredColors.json",
                   R"({"colorProps":[{"colorType":0,"colorIndex":0},{"colorType":1,"colorIndex":2}]})");
    PlayAtTheTable(0.0f);
    int raised = 0;
    LiquidArea::BucketCard::ColorProbEvent.Add(Syringe(), [&] { ++raised; });

    TapAt(Controls::ColorCard(2));
    game.Wait(1.0f);
    // The saved file lists only two colours, and a tap on card 2 neither raises the event nor
    // changes the active card.
    EXPECT_EQ(raised, 0);
    EXPECT_THAT(Syringe().vescoTarget->color, IsNear(Color::Hex(0xF2384A)));
    EXPECT_EQ(LiquidArea::BucketCard::ActiveBucketCard->Name(), "BucketCard0");

    HoldWidget(game, "BucketCard1", 0.35f);
    game.Wait(2.0f);
    // The press raises the event once and repeats it once within 0.35 s. The two seconds
    // afterwards show that the repeating stops on release.
    EXPECT_EQ(raised, 2);
    EXPECT_THAT(Syringe().vescoTarget->color, IsNear(Color::Hex(0x4B32C8)));
    EXPECT_FALSE(Widget("BucketCard0").Get<LiquidArea::BucketCard>()->selectObject->IsActive());
}

}  // namespace
}  // namespace Testing
