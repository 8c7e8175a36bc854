/*
 * Checks how units move between storages and the player's stack, and how they lie, sound and come
 * back from a save. Entering an output moves units to the player and entering an input takes them
 * from him, one at a time, until he leaves or the receiver is full. The inventory's totals follow
 * what his stack gains and loses. Totals given before SpawnPlayer become units in his new stack,
 * so the order of these calls matters.
 */
#include "content/sounds/sounds.h"
#include "idle/idle_fixture.h"
#include "support/device_output.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using StoragesTest = IdleTest;

TEST_F(StoragesTest, ItemsFillRowsThenLayersUpToTheCapacity) {
    const Vec3 start(10.0f, 1.0f, -2.0f);
    const Ref<OutputStorage> storage = SpawnStorage<OutputStorage>(6, 0, start);
    storage->storageDimension = {2, 2};
    storage->storageOffsetMultiplier = {0.5f, 0.3f};
    // A part of a unit counts as a whole one, so 2.5 adds three.
    storage->AddItems(*gem->resourceItem, 2.5f);
    EXPECT_EQ(storage->ItemsCount(), 3);
    EXPECT_TRUE(storage->AddItem(Unit(gem)));
    // Four of six places are taken, so two of these five fit and the rest are dropped without an
    // error.
    storage->AddItems(*gem->resourceItem, 5.0f);
    EXPECT_FALSE(storage->AddItem(Unit(gem)));

    game.Wait(0.3f);
    // Two along x, then two along z, then the next layer. Index 5 is 1 along x, 0 along z and 1
    // up: 0.5, 0.3 and 0.
    const Vec3 slots[] = {{0, 0, 0}, {0.5f, 0, 0}, {0, 0, 1}, {0.5f, 0, 1}, {0, 0.3f, 0}, {0.5f, 0.3f, 0}};
    for (int i = 0; i < 6; ++i)
        EXPECT_THAT(storage->GetItemByIndex(i)->GetTransform().Position(), IsNear(start + slots[i]));
    EXPECT_THROW(storage->GetItemByIndex(6), std::out_of_range);
}

TEST_F(StoragesTest, AStackComesBackHoweverShortOrNegativeTheTimeAway) {
    SpawnStorage<OutputStorage>(10, 4);
    // Each round loads what the round before it saved. The negative value is a clock set back by
    // an hour.
    for (const double away : {0.0, -3600.0, 90.0}) {
        game.Step();
        game.App().EnterBackground();
        game.Kill();
        ComeBackAfter(away);
        // Spawned without a starting count, so the four units can come only from the save.
        const Ref<OutputStorage> storage = SpawnStorage<OutputStorage>(10);
        game.Step();
        EXPECT_EQ(storage->ItemsCount(), 4) << away;
    }
}

TEST_F(StoragesTest, ASavedCapacityThatNoLongerExistsGivesWayToTheAuthoredOne) {
    SpawnStorage<OutputStorage>(10, 4);
    game.Step();
    ComeBackAfter(5.0);
    // The save speaks of a capacity of 10. With 3 authored now, one of the four units has to go,
    // and a single warning reports it.
    const Ref<OutputStorage> storage = SpawnStorage<OutputStorage>(3);
    game.Step();
    EXPECT_EQ(storage->ItemsCount(), 3);
    EXPECT_EQ(game.TakeWarnings().size(), 1U);
}

TEST_F(StoragesTest, AnOutputHandsOverOneByOneWhileThePlayerStaysAndHasRoom) {
    const Ref<OutputStorage> output = SpawnStorage<OutputStorage>(10, 8);
    SpawnPlayer(5);
    Enter();
    // Time for two units: one goes at once and the second before 0.12 s is over.
    game.Wait(0.12f);
    Leave();
    game.Wait(1.0f);
    EXPECT_EQ(stack->ItemsCount(), 2);

    Enter();
    game.Wait(1.0f);
    // The stack holds 5, so three more join the first two, and 8 - 5 leaves 3 behind.
    EXPECT_EQ(Total(gem), 5.0f);
    EXPECT_EQ(output->ItemsCount(), 3);
}

TEST_F(StoragesTest, AnInputTakesOnlyItsCurrencyAndGivesBackWhatDoesNotFit) {
    const Ref<InputStorage> input = SpawnStorage<InputStorage>(3);
    Inventory().AddAmount(gem, 5.0f);
    Inventory().AddAmount(log, 2.0f);
    SpawnPlayer(10);
    Enter();
    // The first unit is taken in the very moment of entering, without a frame in between.
    EXPECT_EQ(input->ItemsCount(), 1);
    game.Wait(1.0f);
    EXPECT_EQ(input->ItemsCount(), 3);
    // Seven units less the three that fit are four: 2 gems and both logs.
    EXPECT_EQ(stack->ItemsCount(), 4);
    EXPECT_EQ(Total(gem), 2.0f);
    EXPECT_EQ(Total(log), 2.0f);
}

TEST_F(StoragesTest, AnInputStopsTakingOnceThePlayerHasLeft) {
    const Ref<InputStorage> input = SpawnStorage<InputStorage>(10);
    Inventory().AddAmount(gem, 6.0f);
    SpawnPlayer(10);
    Enter();
    game.Wait(0.12f);
    Leave();
    game.Wait(1.0f);
    EXPECT_EQ(input->ItemsCount(), 2);
    EXPECT_EQ(Total(gem), 4.0f);
}

TEST_F(StoragesTest, ATransferThatIsCutOffDoesNotBlockTheNext) {
    const Ref<OutputStorage> output = SpawnStorage<OutputStorage>(10, 6);
    SpawnPlayer(10);
    Enter();
    // Switching the storage off cuts the transfer short while the player still stands inside.
    output->Owner().SetActive(false);
    game.Wait(0.5f);
    output->Owner().SetActive(true);
    // He has not entered again, yet the transfer must carry on: two of the six have gone by now.
    game.Step(2);
    EXPECT_EQ(output->ItemsCount(), 4);

    // The second way of being cut off is that the receiver disappears. The new player has room for
    // all six units.
    player->Owner().DestroyNow();
    game.Wait(0.5f);
    SpawnPlayer(10);
    Enter();
    game.Wait(1.0f);
    EXPECT_EQ(output->ItemsCount(), 0);
}

TEST_F(StoragesTest, ThePlayersStackIsRebuiltInTheOrderOfTheTotalsAndTrailsHim) {
    Inventory().AddAmount(log, 6.5f);
    Inventory().AddAmount(gem, 6.0f);
    SpawnPlayer(10);
    EXPECT_TRUE(player->character->IsActive());
    // 6.5 logs make seven units and come first because they were added first, which leaves three
    // places for gems.
    EXPECT_EQ(std::ranges::count(stack->ItemsReadonly(), log, &ResourceItem::currency), 7);
    // The total stays at 6 although only three gems could be shown.
    EXPECT_EQ(Total(gem), 6.0f);

    const Ref<ResourceItem> lastLog = stack->GetItemByIndex(6);
    // Takes a unit from the middle, so the three gems above it move down one place.
    EXPECT_EQ(stack->TakeLastItem(log), lastLog);
    game.Wait(0.3f);
    Enter();
    // Nine units remain, and the top one, index 8, lies 8 up at a spacing of 1.
    EXPECT_THAT(stack->GetItemByIndex(8)->GetTransform().Position(), IsNear(Vec3(0.0f, 8.0f, 0.0f)));
}

TEST_F(StoragesTest, TheUsersStackSoundsHigherAndFeelsSofterAsItFills) {
    DeviceOutput device(game);
    Inventory().AddAmount(gem, 8.0f);
    SpawnPlayer(10);
    stack->audioSource->clip = Content::DripSound();
    stack->feedbacks = stack->Owner().Add<FeedbackSequence>();
    stack->feedbacks->steps = {stack->audioSource, stack->haptics};

    // Two of these fit, making 9 and then 10 units; the third is refused and stays silent, as does
    // taking a log that is not there.
    for (int i = 0; i < 3; ++i) stack->AddItem(Unit(gem));
    stack->TakeLastItem(log);
    stack->TakeLastItem(gem);
    const auto at = [](float pitch) { return testing::Field(&DeviceOutput::Heard::pitch, pitch); };
    // Pitch follows the number of units: 2.75 at nine, 3.0 at ten, and 2.75 again once one is
    // taken.
    EXPECT_THAT(device.TakeSounds(), ElementsAre(at(2.75f), at(3.0f), at(2.75f)));
    // The soft impact belongs to the full stack.
    EXPECT_THAT(device.TakeHaptics(),
                ElementsAre(HapticKind::LightImpact, HapticKind::SoftImpact, HapticKind::LightImpact));

    player->type = IdlePlayer::Type::Worker;
    stack->TakeLastItem(gem);
    // A worker makes no sound, but his units still count: 8 + 2 - 1 - 1 = 8.
    EXPECT_EQ(Total(gem), 8.0f);
    EXPECT_THAT(device.TakeSounds(), IsEmpty());
}

TEST_F(StoragesTest, ALooseUnitWaitsForAPlayerWithRoom) {
    const Ref<ResourceItem> loose = Unit(log);
    loose->isInOutside = true;
    loose->Owner().Add<BoxCollider>().isTrigger = true;
    Inventory().AddAmount(gem, 1.0f);
    // The one gem already fills a stack of one, so the first visit has to leave the log lying.
    SpawnPlayer(1);
    Enter();
    Leave();
    EXPECT_TRUE(loose->isInOutside);

    stack->TakeLastItem(gem);
    Enter();
    // The very same unit is picked up, not a copy of it.
    EXPECT_THAT(stack->ItemsReadonly(), ElementsAre(loose));
    EXPECT_EQ(Total(log), 1.0f);
}

TEST_F(StoragesTest, AUnitGlidesToItsFollowPositionAndFreezesThere) {
    const Ref<ResourceItem> unit = Unit(gem);
    unit->followLerp = 6.0f;
    unit->SetSmoothFollowPosition({5.0f, 0.0f, 0.0f});
    game.Step(2);
    // At 60 frames a second each step covers 6/60 of the remaining way: 0.5 first, then a tenth of
    // 4.5 more, which makes 0.95.
    EXPECT_THAT(unit->GetTransform().Position(), IsNear(Vec3(0.95f, 0.0f, 0.0f)));
    game.Wait(1.0f);
    EXPECT_TRUE(unit->isFrozen);
    EXPECT_THAT(unit->GetTransform().Position(), IsNear(Vec3(5.0f, 0.0f, 0.0f), 0.01f));
}

}  // namespace
}  // namespace Testing
