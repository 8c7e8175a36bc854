/*
 * Follows drops from the nozzle to the bucket and checks what a landing causes: money, one sound,
 * a higher liquid level, a splash and a floating text. Most tests silence the ring's own timer
 * with PlayQuietly and launch drops by hand, so that amounts are exact, while the later ones let
 * the timer run at speed. A drop switches itself off when it lands, which is why an empty
 * FallingDrops means that nothing is in the air.
 */
#include <string>

#include "game/mixing/virtual_feedback_manager.h"
#include "platform/fluid/fluid_container.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/ui/world_text.h"
#include "support/allocation_counter.h"
#include "support/device_output.h"
#include "works_test.h"

namespace Testing {
namespace {

using OvridGame::Levels::LevelManager;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view TopSpeed = R"({"SpeedupgradeStep":{"price":2335,"value":0.25,"updateIndex":30}})";

using DripTest = WorksTest;

TEST_F(DripTest, OneDripOfTheWholeRingPaysSoundsAndFillsOnce) {
    PlayQuietly({0, 1, 2});
    DeviceOutput device(game);
    DripOnce();

    // The three levels are worth 1, 2.2 and 3.3, which is 6.5 together, and the wallet receives 6.
    EXPECT_EQ(Money(), 6.0f);
    EXPECT_THAT(device.TakeSoundNames(), ElementsAre("Drip"));
    EXPECT_EQ(Conveyor().currentLiter, 0.5f);
    // The liquid is measured as a share of the bucket's height range, so three drops at 0.008 each
    // raise it by 0.024.
    EXPECT_NEAR(InverseLerp(Conveyor().minHeight, Conveyor().maxHeight, Conveyor().LiquidHeight()),
                3 * 0.008f, 1e-4f);
    EXPECT_THAT(FallingDrops(), IsEmpty());
}

TEST_F(DripTest, TheWalletGetsTheRevenueFlooredWhileTheTextShowsItRoundedToTheSpeedsFormat) {
    PlayQuietly({2, 2}, 25);
    const VirtualFeedbackManager& feedback = VirtualFeedbackManager::Instance();
    // Two level 2 pigments bring 6.6. At the starting speed the text has no decimals and shows 7,
    // and after the speed purchase at the end of the first pass it shows 6.6. The wallet gains 6
    // both times.
    for (const char* shown : {"7", "6.6"}) {
        const float before = Money();
        DripOnce();
        EXPECT_EQ(Money() - before, 6.0f);
        const Ref<WorldText> text = FindOfType<WorldText>();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->GetText(), shown);
        game.Wait(feedback.textFeedbackTweenDuration);
        EXPECT_FALSE(text->IsActiveAndEnabled());
        EXPECT_NEAR(text->GetTransform().Position().y,
                    feedback.feedbackSpawnPoint->Position().y + feedback.textFeedbackTargetY, 0.01f);
        TapAt(Controls::Speed);
    }
}

TEST_F(DripTest, ADropThatLandsWhileTheConveyorSlidesOnlyDisappears) {
    PlayQuietly({0});
    DeviceOutput device(game);
    Conveyor().Slide();
    DripOnce();
    EXPECT_EQ(Money(), 0.0f);
    EXPECT_EQ(Conveyor().currentLiter, 0.0f);
    EXPECT_THAT(device.TakeSounds(), IsEmpty());
    EXPECT_THAT(FallingDrops(), IsEmpty());
}

TEST_F(DripTest, ADropWhoseLevelHasGoneOnlyDisappearsAndServesTheNextLevel) {
    PlayQuietly({0});
    Ring().Pigments()[0]->Drip(0.5f, 0.3f);
    game.Step();
    const Ref<Drip> drop = FallingDrops().at(0);
    LevelManager::Instance().LoadNextLevel();
    // The drop was launched with a fall of 0.3 seconds, so this wait carries it past its landing
    // time in a level it does not belong to.
    game.Wait(0.4f);
    EXPECT_EQ(Money(), 0.0f);
    EXPECT_THAT(FallingDrops(), IsEmpty());

    // The same object is switched on and launched again by hand. It must pay in the new level,
    // which shows that nothing from its unpaid fall sticks to it.
    drop->Owner().SetActive(true);
    drop->Initiation(Paint(), Shade(0), 0.5f, 0.1f, 0);
    game.Wait(0.15f);
    EXPECT_EQ(Money(), 1.0f);
}

TEST_F(DripTest, ADropLaunchedAgainLandsOnceAndALevelAboveTheTopTakesTheLargestSize) {
    PlayQuietly({0});
    Ring().Pigments()[0]->Drip(0.5f, 0.1f);
    Drip& drop = *FallingDrops().at(0);
    // The second launch replaces a fall of 0.1 seconds with one of 0.3. At 0.2 seconds the first
    // landing would already have paid, and at 0.4 exactly one payment must have arrived.
    drop.Initiation(Paint(), Shade(0), 0.5f, 0.3f, 7);
    EXPECT_THAT(drop.scaleTransform->LocalScale(), IsNear(Vec3(1.55f)));
    game.Wait(0.2f);
    EXPECT_EQ(Money(), 0.0f);
    game.Wait(0.2f);
    EXPECT_EQ(Money(), 1.0f);
}

TEST_F(DripTest, InBothModesDropsLandInsideTheBucketAndSplashThere) {
    for (const bool isFast : {false, true}) {
        SCOPED_TRACE(isFast);
        PlayQuietly({2});
        // A long countdown keeps the fast mode from running out during the waits below.
        TouchDetector::Instance().countDownDuration = 60.0f;
        if (isFast) TapAt(Controls::Works);
        // Stopping for a while lets drops already in the air land, so the first one seen after the
        // restart was launched in the mode under test.
        Ring().StopDripping();
        game.Wait(1.5f);
        Ring().StartDripping();
        ASSERT_TRUE(game.WaitUntil([] { return !FallingDrops().empty(); }));
        const Ref<Drip> drop = FallingDrops()[0];
        ASSERT_TRUE(game.WaitUntil([&] { return !drop->IsActiveAndEnabled(); }));

        const Vec3 landed = drop->scaleTransform->Position();
        const float dropRadius =
            drop->meshRenderer->DrawnMesh()->LocalBounds().extents.x * Drip::DripScales.back();
        // The largest drop scale is used whatever the level, so even the widest drop has to fit
        // within the bucket's radius.
        EXPECT_LT(glm::length(Vec2(landed.x, landed.z)) + dropRadius, Ring().container->size * 0.5f);
        game.Step(3);
        const Vec3 splash = Ring().Pigments()[0]->dripTransform->Position();
        EXPECT_LT(glm::distance(Vec2(splash.x, splash.z), Vec2(landed.x, landed.z)), 0.3f);
        EXPECT_LT(splash.y, Conveyor().LiquidHeight());
        game.Wait(0.1f);
        EXPECT_GT(Ring().Pigments()[0]->dripTransform->Position().y, Conveyor().maxHeight);
    }
}

TEST_F(DripTest, TheSplashSkipsEveryArrivalWithinItsIntervalOfTheLastSplash) {
    PlayQuietly({0});
    Pigment& pigment = *Ring().Pigments()[0];
    // The position aside acts as a marker: a splash moves the transform away from it, and a
    // skipped arrival leaves it there.
    const Vec3 aside{9.0f, pigment.dripTransform->LocalPosition().y, 9.0f};
    Tuning().dripBetweenDuration = 0.15f;
    std::string splashes;
    for (int arrival = 0; arrival < 6; ++arrival) {
        pigment.dripTransform->SetLocalPosition(aside);
        pigment.EffectorTrigger();
        splashes += pigment.dripTransform->LocalPosition() == aside ? '-' : 'S';
        game.Wait(0.1f);
    }
    // With an interval of 0.15 seconds the arrival at 0.1 is skipped and the one at 0.2 splashes.
    // Measuring from the last arrival instead of the last splash would skip everything after the
    // first.
    EXPECT_EQ(splashes, "S-S-S-") << "arrivals a tenth of a second apart";
}

TEST_F(DripTest, ALargeRingAtTopSpeedStillLandsItsDrops) {
    game.WriteFile("savegame.json", TopSpeed);
    PlayWithRing(std::vector<int>(30, 2));
    TapFor(1.0f);
    EXPECT_GT(Money(), 0.0f);
}

TEST_F(DripTest, TenPigmentsInTheFastModeAllocateNothingOnceWarm) {
    game.WriteFile("savegame.json", TopSpeed);
    // No three pigments of a level below the top are present, so this ring offers no merge.
    PlayWithRing({0, 0, 1, 1, 2, 2, 2, 2, 2, 2}, 100000);
    TouchDetector::Instance().countDownDuration = 60.0f;
    TapAt(Controls::Works);
    // The wait lets first-time allocations happen before counting begins.
    game.Wait(12.0f);

    const float litersBefore = Conveyor().currentLiter;
    EXPECT_EQ(AllocationsDuring([&] { game.Step(400); }), 0U);
    // Without this check the allocation test would also pass if no drops landed during the counted
    // frames.
    EXPECT_GT(Conveyor().currentLiter, litersBefore + 15.0f) << "several buckets were filled meanwhile";
}

}  // namespace
}  // namespace Testing
