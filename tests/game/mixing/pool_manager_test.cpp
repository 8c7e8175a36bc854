/*
 * Checks the object pool on its own with a small pool of three, then in the shipped game through
 * the coins of a sale. The pool works as a queue: Pull takes the object that has waited longest
 * and Push puts one at the back. It fills over the first frames and gives nothing before that, for
 * an unknown name, or once it is empty.
 */
#include "game/mixing/pool_manager.h"

#include "game/mixing/virtual_feedback_manager.h"
#include "support/device_output.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/menu_manager.h"
#include "works_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;

using PoolManagerTest = GameTest;

TEST_F(PoolManagerTest, HandsOutItsOldestObjectOnceFilledAndNeverGrows) {
    Template& ball = AddTemplate("Ball", [](SceneObject&) {});
    PoolManager& pools = *Spawn<PoolManager>([&](PoolManager& manager) {
        manager.pools = {{"Balls", ball, 3}};
    });
    EXPECT_FALSE(pools.Pull("Balls", {}));
    game.Step(3);
    EXPECT_FALSE(FindByName("Ball")) << "they wait switched off";
    EXPECT_FALSE(pools.Pull("Cubes", {}));

    const Ref<SceneObject> first = pools.Pull("Balls", {});
    const Ref<SceneObject> second = pools.Pull("Balls", {});
    // Detaching and scaling the object shows what a round trip restores: Push brings back the
    // parent, and by the time it is pulled again its scale is 1.
    first->transform.SetParent(nullptr);
    first->transform.SetLocalScale(Vec3(3.0f));
    // A push to an unknown pool must leave the queue alone. If it had put the second object into
    // the balls, that one would come out before the first.
    pools.Push("Cubes", *second);
    pools.Push("Balls", *first);
    pools.Push("Balls", *second);
    pools.Push("Balls", SpawnObject("Stray"));
    // Push does not switch the object off at once, so it is still active here.
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(first->transform.Parent().Get(), &pools.GetTransform());

    // The queue is now the third ball, the first, the second and the stray. Objects are not
    // checked for origin, so the stray is handed out like a ball, and after it the pool is empty.
    EXPECT_THAT(pools.Pull("Balls", {}), testing::AllOf(testing::Ne(first), testing::Ne(second)));
    EXPECT_EQ(pools.Pull("Balls", {1.0f, 2.0f, 3.0f}), first);
    EXPECT_THAT(first->transform.Position(), IsNear(Vec3(1.0f, 2.0f, 3.0f)));
    EXPECT_THAT(first->transform.LocalScale(), IsNear(Vec3(1.0f)));
    EXPECT_EQ(pools.Pull("Balls", {}), second);
    EXPECT_EQ(pools.Pull("Balls", {})->Name(), "Stray");
    EXPECT_FALSE(pools.Pull("Balls", {}));
}

using SaleCoinsTest = WorksTest;

TEST_F(SaleCoinsTest, AsManyAsThePoolHasScatterFlyToTheMoneyAndReturnToIt) {
    PlayQuietly({0});
    DeviceOutput device(game);
    const auto& panel = *OvridGame::Managers::MenuManager::Instance().GamePanel();
    const int widgets = panel.GetTransform().ChildCount();
    // More coins are asked for than the pool holds, and 24 are handed out.
    VirtualFeedbackManager::Instance().createMoneyAmount = 30;

    // The second sale again gets 24 coins, which is possible only if the first sale's coins went
    // back to the pool.
    for (int sale = 0; sale < 2; ++sale) {
        VirtualFeedbackManager::Instance().SellLiquidObjectFeedback();
        EXPECT_THAT(device.TakeHaptics(), ElementsAre(HapticKind::SoftImpact));
        ASSERT_EQ(panel.GetTransform().ChildCount(), widgets + 24);
        // Coins are added behind the panel's own widgets, so the first coin has the index that
        // equals the number of widgets.
        const Transform& coin = panel.GetTransform().Child(widgets);
        game.Wait(1.0f);
        // After one second the coins are still scattered. Just before two seconds they gather at
        // the money icon, and shortly after that they have left the panel.
        EXPECT_GT(glm::distance(coin.Position(), panel.GetTransform().Child(widgets + 1).Position()), 1.0f);
        game.Wait(0.97f);
        EXPECT_THAT(coin.Position(), IsNear(panel.currencyImage->Position(), 2.0f));
        game.Wait(0.1f);
        EXPECT_EQ(panel.GetTransform().ChildCount(), widgets);
    }
}

}  // namespace
}  // namespace Testing
