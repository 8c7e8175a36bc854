/*
 * Runs a building plot from locked through paying to producing, and checks it by totals, the price
 * sign and the saved data. SpawnWorld authors the slot with its trigger and site, then gives the
 * player his gems; Unlock and Enter act on that world, so they come after it. The player pays from
 * his stack while he stands in the trigger, and the numbers below rest on a price of 10 gems
 * unless a test changes it. Tests about saves end the game and spawn the world again, so that the
 * new slot must pick up the stored state under the same id.
 */
#include "idle/objects/place_slot.h"

#include "examples/idle/signs.h"
#include "idle/buildings/producer_building.h"
#include "idle/idle_fixture.h"
#include "platform/ui/world_text.h"

namespace Testing {
namespace {

using Objects::Slots::PlaceSlot;
using testing::ElementsAre;
using testing::HasSubstr;
using enum Objects::Slots::PlaceSlotState;

class PlaceSlotTest : public IdleTest {
protected:
    void SpawnWorld(float gems) {
        SpawnWorld(gems, [](SceneObject&) {});
    }

    /// The slot of the mine, whose building `buildShaft` builds, and a player with that many gems.
    void SpawnWorld(float gems, BuildFunction buildShaft) {
        // The template goes into the producer before the slot exists, so the slot can find its
        // building whenever the price is paid.
        mine->proto = AddTemplate("MineShaft", std::move(buildShaft));
        slot = Spawn<PlaceSlot>([&](PlaceSlot& made) {
            // The saves are keyed by this id; the hand-written save further down uses the same
            // one.
            made.uniqueId = "plot";
            made.data.producer = mine;
            made.Owner().Add<BoxCollider>().isTrigger = true;
            made.container = made.Owner().AddChild("Plot");
            SceneObject& site = made.container->AddChild("Site");
            made.constructionBuilding = site.Add<Buildings::ConstructionBuilding>();
            made.constructionBuilding->entryPoint = site.transform;
            made.constructionBuilding->constructionUI = Examples::AddPriceSign(site, {});
        });
        // The gems come before the player because his stack is built from the totals when he
        // spawns: 8 gems give units 0 to 7.
        Inventory().AddAmount(gem, gems);
        SpawnPlayer(20);
    }

    // Raises the inventory's event by hand and needs a spawned slot to hear it; the list of
    // unlocked producers is not touched here.
    void Unlock() { Inventory().events.onUnlockProducer.Invoke(mine); }
    std::string Label() const { return slot->constructionBuilding->constructionUI->infoText->GetText(); }

    Ref<PlaceSlot> slot;
};

TEST_F(PlaceSlotTest, TakesPaymentOnlyOnceUnlockedAndWhileThePlayerStandsOnIt) {
    SpawnWorld(8.0f);
    Enter();
    game.Wait(0.5f);
    EXPECT_FALSE(FindByName("Site"));
    Leave();
    Unlock();
    EXPECT_TRUE(FindByName("Site"));

    // The top unit of eight is the first to go. The Ref turns false once its unit is destroyed.
    const Ref<ResourceItem> top = stack->GetItemByIndex(7);
    Enter();
    // Three units are paid in this time: 8 - 3 leaves 5 gems, and 10 - 3 leaves 7 on the sign.
    game.Wait(0.3f);
    Leave();
    // A further second after leaving shows that no payment was still pending.
    game.Wait(1.0f);
    EXPECT_EQ(Total(gem), 5.0f);
    EXPECT_EQ(Label(), "7");
    EXPECT_FALSE(top);
}

TEST_F(PlaceSlotTest, AUnitPaidWhileStillOnItsWayToTheStackShrinksAtTheSite) {
    SpawnWorld(0.0f);
    Unlock();
    // With a jump of 0.1 s, 0.05 s catches the unit in its jump and 0.2 s after it, while it still
    // follows the stack.
    for (const float secondsCarried : {0.05f, 0.2f}) {
        const Ref<ResourceItem> unit = Unit(gem);
        unit->followLerp = 5.0f;
        stack->jumpDuration = 0.1f;
        stack->AddItem(unit);
        game.Wait(secondsCarried);
        // Moving the player keeps the unit's target in motion, so a unit that went on following
        // him would miss the site at the origin.
        player->GetTransform().SetPosition(player->GetTransform().Position() + Axis::Right);
        game.Step();

        slot->constructionBuilding->TakeItemAndDestroy(stack->TakeLastItem(gem));
        // Long enough to arrive, yet short enough that the unit still exists; reading through a
        // dead Ref throws.
        game.Wait(0.25f);
        EXPECT_THAT(unit->GetTransform().Position(), IsNear(Vec3()));
    }
}

TEST_F(PlaceSlotTest, ShowsItsSiteForAnUnlockThatCameBeforeItsScene) {
    Inventory().itemRefs.availableProducers = {mine};
    // This time passes with no slot in the scene, and Unlock is not called afterwards, so the slot
    // has to learn of the unlock by itself.
    game.Wait(1.1f);
    SpawnWorld(0.0f);
    game.Wait(0.3f);
    ASSERT_TRUE(FindByName("Site"));
    EXPECT_THAT(FindByName("Site")->transform.Scale(), IsNear(Vec3(1.0f)));
}

TEST_F(PlaceSlotTest, APlayerWhoCameEmptyHandedMustEnterAgain) {
    SpawnWorld(0.0f);
    Unlock();
    Enter();
    // Both units arrive while the player is already inside. The log lies above the gem, so the
    // later payment must also pass over a unit of another currency.
    stack->AddItem(Unit(gem));
    stack->AddItem(Unit(log));
    game.Wait(0.5f);
    EXPECT_EQ(slot->data.paidAmount, 0.0f);
    Leave();
    Enter();
    game.Wait(0.5f);
    EXPECT_EQ(slot->data.paidAmount, 1.0f);
    EXPECT_EQ(Total(log), 1.0f);
}

TEST_F(PlaceSlotTest, AFractionalPriceIsCompletedAndTheBuildingStaysForGood) {
    // Units are whole, so a price of 2.5 takes three of them: 8 - 3 = 5.
    mine->cost.amount = 2.5f;
    SpawnWorld(8.0f);
    Unlock();
    Enter();
    game.Wait(1.0f);
    EXPECT_EQ(Total(gem), 5.0f);
    // A repeated unlock must not put a finished slot back to its site.
    Unlock();
    EXPECT_EQ(slot->data.state, Producing);
    EXPECT_FALSE(FindByName("Site"));
    EXPECT_THAT(FindByName("MineShaft")->transform.Scale(), IsNear(Vec3(1.0f)));
}

TEST_F(PlaceSlotTest, ItsBuildingHasNothingToMakeUpForWhenItIsFirstShown) {
    Producer& shaft = Resources::Add<Producer>("Shaft");
    shaft.yield = {gem, 1.0f};
    shaft.perTime = 10.0f;
    // Set before the building exists. With room for 20 units in its storage, any catch-up for
    // these 90 seconds would show as a count above zero.
    Inventory().state.offlineSeconds = 90;
    SpawnWorld(10.0f, [&](SceneObject& root) {
        auto& building = root.Add<Buildings::ProducerBuilding>();
        building.producer = shaft;
        building.resourcesSpawnPoint = root.transform;
        building.outputStorage = root.Add<OutputStorage>();
        building.outputStorage->data.storage = Capacity(20);
        building.outputStorage->storageStartPoint = root.transform;
    });
    Unlock();
    // Ten gems cover the price exactly, so the building appears within this one visit.
    Enter();
    game.Wait(1.2f);
    ASSERT_EQ(slot->data.state, Producing);
    game.Wait(1.5f);
    EXPECT_EQ(FindOfType<OutputStorage>()->ItemsCount(), 0);
}

TEST_F(PlaceSlotTest, ASavedStateThatIsNoneOfItsOwnIsReadAsTheFirst) {
    // Hidden while its producer is locked; shown at once when it is unlocked.
    for (const bool isUnlocked : {false, true}) {
        for (const int saved : {3, -1}) {
            SCOPED_TRACE(fmt::format("state {}, producer unlocked: {}", saved, isUnlocked));
            // The game has to be down before its file is replaced, or its own save could overwrite
            // the one written here.
            game.KillOnceSaved();
            game.WriteFile(
                "PlaceSlotData.json",
                fmt::format(R"({{"plot":{{"state":{},"paidAmount":3,"producer":"Mine"}}}})", saved));
            ComeBackAfter(0.0);
            // Set before the slot spawns, so the slot meets the unlock and the bad state together.
            if (isUnlocked) Inventory().state.unlockedProducers = {mine};
            SpawnWorld(0.0f);
            game.Step();
            EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr(R"("state")")));
            EXPECT_EQ(slot->data.state, isUnlocked ? Unlocked : Invisible);
            EXPECT_EQ(static_cast<bool>(FindByName("Site")), isUnlocked);
            // Just the state is refused; the 3 already paid still count, giving 10 - 3 = 7 even
            // while the site is hidden.
            EXPECT_EQ(Label(), "7");
        }
    }
}

TEST_F(PlaceSlotTest, WhatWasPaidSurvivesAKillInTheBackground) {
    SpawnWorld(3.0f);
    Unlock();
    Enter();
    game.Wait(1.0f);
    // Going into the background is what writes the save, as a kill gives the game no chance to.
    game.App().EnterBackground();
    game.Kill();

    ComeBackAfter(5.0);
    // Neither gems nor an unlock are supplied this time, so the state and the 3 paid can come only
    // from the save.
    SpawnWorld(0.0f);
    game.Wait(0.2f);
    EXPECT_EQ(slot->data.state, Unlocked);
    EXPECT_EQ(Label(), "7");
}

}  // namespace
}  // namespace Testing
