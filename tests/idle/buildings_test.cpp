/*
 * Runs producer and crafter buildings on simulated time and checks what lands in their output, how
 * far the progress sign has filled and whether its alert shows. SpawnMine wires a building to the
 * fixture's mine, a new output storage and a new sign, and keeps the last two in members that
 * Fill, Alert and the tests read. A second SpawnMine therefore turns these members to the new
 * building, while the earlier one stays in the world.
 */
#include "examples/idle/signs.h"
#include "idle/buildings/crafter_building.h"
#include "idle/idle_fixture.h"

namespace Testing {
namespace {

using Buildings::CrafterBuilding;
using Buildings::ProducerBuilding;

class BuildingsTest : public IdleTest {
protected:
    template <class Kind = ProducerBuilding>
    Ref<Kind> SpawnMine(int capacity) {
        output = SpawnStorage<OutputStorage>(capacity);
        return Spawn<Kind>([&](Kind& building) {
            building.producer = mine;
            building.outputStorage = output;
            building.resourcesSpawnPoint = building.GetTransform();
            building.processUI = sign = Examples::AddProgressSign(building.Owner(), {});
        });
    }

    float Fill() const { return sign->progressImage->FillAmount(); }
    SceneObject& Alert() const { return sign->alertUI->content->Owner(); }

    Ref<OutputStorage> output;
    Ref<UIElements::ProcessUI> sign;
};

TEST_F(BuildingsTest, AProducerWorksInCyclesAndStandsStillWithAnAlertWhileFull) {
    mine->yield.amount = 2.5f;
    SpawnMine(4);
    game.Wait(1.0f);
    EXPECT_NEAR(Fill(), 0.5f, 0.01f);
    EXPECT_EQ(output->ItemsCount(), 0);
    game.Wait(1.1f);
    // A yield of 2.5 makes three whole items. The next cycle has room for one more, so the count
    // stops at 4.
    EXPECT_EQ(output->ItemsCount(), 3);
    EXPECT_FALSE(Alert().IsActive());

    game.Wait(5.0f);
    EXPECT_EQ(output->ItemsCount(), 4);
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_TRUE(Alert().IsActive());

    output->TakeLastItem();
    game.Wait(0.5f);
    // The cycle begins anew once there is room: 0.5 s of 2 s is a quarter, with nothing carried
    // over from the time it stood full.
    EXPECT_NEAR(Fill(), 0.25f, 0.01f);
    EXPECT_FALSE(Alert().IsActive());
}

TEST_F(BuildingsTest, MakesUpForTheTimeAwayASecondAfterItStarts) {
    struct Case {
        int secondsAway, capacity;
        bool isJustBuilt;
        int units;
    };
    // At 2 s a cycle, 19 s away make 9.5 units, rounded up to 10, and 90 s make 45, cut to the
    // capacity of 5. A clock set back yields nothing but is still reported. The waits end at 1.1
    // s, before an ordinary cycle could add an item.
    for (const Case& c : {Case{19, 20, false, 10}, {90, 5, false, 5}, {-90, 5, false, 0}, {90, 5, true, 0}}) {
        Inventory().state.offlineSeconds = c.secondsAway;
        const Ref<ProducerBuilding> building = SpawnMine(c.capacity);
        building->isRecentlyActivate = c.isJustBuilt;
        int reports = 0;
        building->onOfflineStorageLoaded.Add([&] { ++reports; });
        game.Wait(0.9f);
        EXPECT_EQ(output->ItemsCount(), 0);
        game.Wait(0.2f);
        EXPECT_EQ(output->ItemsCount(), c.units);
        EXPECT_EQ(reports, c.isJustBuilt ? 0 : 1);
    }
}

TEST_F(BuildingsTest, ACrafterNeedsEveryInputAndUsesNoneThatItHasNoRoomFor) {
    mine->yield.amount = 2.0f;
    const Ref<CrafterBuilding> crafter = SpawnMine<CrafterBuilding>(1);
    const Ref<InputStorage> first = SpawnStorage<InputStorage>(2, 2);
    const Ref<InputStorage> second = SpawnStorage<InputStorage>(2);
    crafter->inputStorages = {first, second};
    crafter->resourcesTakePoint = SpawnObject("Hopper", {0.0f, 5.0f, 0.0f}).transform;
    game.Wait(3.0f);
    EXPECT_EQ(output->ItemsCount(), 0);
    EXPECT_FALSE(Alert().IsActive());

    second->AddItems(*log->resourceItem, 2.0f);
    const Ref<ResourceItem> used = second->GetItemByIndex(1);
    game.Wait(2.2f);
    EXPECT_EQ(output->ItemsCount(), 1);
    // The yield is 2 but the output holds 1, so one gem is used and the other stays.
    EXPECT_EQ(first->ItemsCount(), 1);
    EXPECT_THAT(used->GetTransform().Position(), IsNear(Vec3(0.0f, 5.0f, 0.0f)));
    game.Wait(0.3f);
    EXPECT_FALSE(used);
    EXPECT_TRUE(Alert().IsActive());
}

TEST_F(BuildingsTest, TheAlertEndsAtRestOrShownHoweverOftenItIsToggled) {
    Instantiate("Post", [&](SceneObject& root) { sign = Examples::AddProgressSign(root, {}); });
    UIElements::AlertUI& alert = *sign->alertUI;
    const Vec3 rest = Alert().transform.LocalPosition();
    for (int round = 0; round < 3; ++round) {
        alert.Show("Full");
        game.Step(5);
        for (int frame = 0; frame < 12; ++frame) {
            alert.Hide();
            alert.Show();
            game.Step();
        }
        game.Wait(0.15f);
        // Show was the last call in each of those frames, yet the alert goes away: a Show right
        // after a Hide does not bring it back. Three rounds would make a drift from the resting
        // place add up.
        EXPECT_FALSE(Alert().IsActive());
        EXPECT_THAT(Alert().transform.LocalPosition(), IsNear(rest));
    }
    alert.Show();
    game.Wait(0.4f);
    EXPECT_THAT(Alert().transform.LocalPosition(), IsNear(rest + alert.offset));
    EXPECT_THAT(Alert().transform.LocalScale(), IsNear(Vec3(1.0f)));
}

}  // namespace
}  // namespace Testing
