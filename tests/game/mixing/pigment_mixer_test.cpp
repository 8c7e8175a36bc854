/*
 * Checks how the ring's levels blend into one colour, when that colour reaches the paint box, and
 * how the paint's value grows over time. Blending happens in the pigment model's latent space, so
 * expected colours are built there too. The timing tests change the ring or the mode and then wait
 * for chosen spans that tell a restarted timer from one that ran on.
 */
#include "platform/fluid/fluid_target.h"
#include "platform/graphics/material.h"
#include "platform/pigment/pigment_model.h"
#include "works_test.h"

namespace Testing {
namespace {

using PigmentMixerTest = WorksTest;

TEST_F(PigmentMixerTest, EachLevelCountsByItsShareOfTheRing) {
    game.WriteFile("savegame.json", R"({"ActiveColorType":1})");
    PlayWithRing({2, 2});
    EXPECT_THAT(Mixer().MixColor(), IsNear(Shade(2), 0.005f));

    PlayWithRing({0, 1, 0});
    PigmentModel::Latent sum = PigmentModel::ToLatent(Shade(0)) * (2.0f / 3.0f);
    sum += PigmentModel::ToLatent(Shade(1)) * (1.0f / 3.0f);
    EXPECT_THAT(Mixer().MixColor(), IsNear(PigmentModel::ToColor(sum)));

    // An empty ring has no shares to blend, so the last mix stays.
    Mixer().UpdateColors({});
    EXPECT_THAT(Mixer().MixColor(), IsNear(PigmentModel::ToColor(sum)));
}

TEST_F(PigmentMixerTest, OnlyTheLastOfQuickChangesReachesThePaintBoxAndOnlyAfterTheHub) {
    PlayQuietly({0});
    const Color first = Mixer().MixColor();
    const float seconds = Mixer().colorTransitionColor;
    // The second change comes after 0.75 of the transition and restarts it. By the second check
    // 1.5 transitions have passed since the first change, so a delay that was not cancelled would
    // have shown its colour by then.
    for (const int level : {1, 2}) {
        Ring().CreatePaint(level);
        game.Wait(seconds * 0.75f);
        EXPECT_EQ(Paint().targetColor, first);
    }
    game.Wait(seconds * 0.3f);
    EXPECT_NE(Mixer().MixColor(), first);
    EXPECT_EQ(Paint().targetColor, Mixer().MixColor());
    EXPECT_EQ(Mixer().vescoTarget->color, Mixer().MixColor());
    EXPECT_THAT(Mixer().targetMaterial->MainColor(), IsNear(Mixer().MixColor()));
}

TEST_F(PigmentMixerTest, ThePaintValueTicksASecondAfterAChangeOfPeriodAndThenByThePeriod) {
    PlayQuietly({0});
    // Clears the value collected so far, then counts what is added. A single level 0 pigment adds
    // 1 per tick, so the sum is the number of ticks.
    const auto ticksIn = [&](float seconds) {
        GameManager::Instance().DecreaseColorPrice();
        game.Wait(seconds);
        return GameManager::Instance().paintRevenue;
    };
    TouchDetector::OnTouchStateRelease(false);
    EXPECT_EQ(ticksIn(0.9f), 0.0f);
    // These two seconds run from 0.9 to 2.9 after the change, with ticks at 1, 1.5, 2 and 2.5.
    EXPECT_EQ(ticksIn(2.0f), 4.0f);

    Tuning().normalRevenueRange = 0.55f;
    TouchDetector::OnTouchStateRelease(true);
    // The old timer ticks at 3 and 3.5. A restart would have given nothing within 0.9 seconds.
    EXPECT_EQ(ticksIn(0.9f), 2.0f) << "a period this close leaves the timer alone";

    Tuning().normalRevenueRange = 2.0f;
    TouchDetector::OnTouchStateRelease(true);
    // The first tick comes after one second and the next only after two more, just outside this
    // wait.
    EXPECT_EQ(ticksIn(2.9f), 1.0f);
}

}  // namespace
}  // namespace Testing
