#pragma once

#include <cmath>

#include "game/mixing/bucket_controller.h"
#include "services/game_manager.h"
#include "support/shipped_game.h"

namespace Testing {

/// For tests that mistreat the game and then ask whether it can still be played.
class PlayableTest : public ShippedGameTest {
protected:
    static OvridGame::Managers::GameManager& Manager() {
        return OvridGame::Managers::GameManager::Instance();
    }

    static testing::AssertionResult AreAmountsSound() {
        for (const float amount : {Money(), Manager().Liter(), Manager().paintRevenue}) {
            if (amount >= 0.0f && std::isfinite(amount)) continue;
            return testing::AssertionFailure() << "money " << Money() << ", litres " << Manager().Liter()
                                               << ", paint value " << Manager().paintRevenue;
        }
        return testing::AssertionSuccess();
    }

    /// Drops go on landing in the bucket, and a sale takes what they have left there.
    void ExpectTheWorksToRun() {
        const auto& conveyor = *CurrentLevel().bucketController;
        const float before = conveyor.currentLiter;
        EXPECT_TRUE(game.WaitUntil([&] { return conveyor.currentLiter > before; }, 5.0f));
        EXPECT_TRUE(game.WaitUntil([] { return Manager().paintRevenue > 0.0f; }, 2.0f));
        TapWidget(game, "SellButton");
        EXPECT_TRUE(game.WaitUntil([] { return Manager().HavePaintLiter(); }, 2.0f));
        EXPECT_TRUE(AreAmountsSound());
    }
};

}  // namespace Testing
