/*
 * Plays the example yard from touch input to saved files: the porter is steered to drops, slot and
 * storages, and the outcome is read from signs and stacks found by name. WalkTo turns a goal into
 * thumb movement, and Visit adds the time a hand-over needs. Later tests quit, kill or restart the
 * game and compare what comes back with what was there before. The counts depend on the order of
 * the visits, since each one spends what the last one collected.
 */
#include <set>

#include <fmt/format.h>

#include "examples/idle/yard.h"
#include "idle/objects/resource_item.h"
#include "idle/storages/storage_building.h"
#include "platform/graphics/renderer.h"
#include "platform/ui/world_text.h"
#include "support/allocation_counter.h"
#include "support/widgets.h"

namespace Testing {
namespace {

using testing::ElementsAre;

using OvridGame::IdleSystem::StorageBuilding;
using OvridGame::IdleSystem::Objects::ResourceItem;

/// Plays the example by its joystick alone.
class YardTest : public GameTest {
protected:
    YardTest() {
        game.Start(Examples::YardProject());
        game.Wait(0.2f);
    }

    static Vec3 PlaceOf(std::string_view name) { return FindByName(name)->transform.Position(); }
    // Looks the object up afresh on each call, because a restart replaces the whole scene and a
    // kept reference would dangle.
    static StorageBuilding& Stack(std::string_view name) { return *FindByName(name)->Get<StorageBuilding>(); }

    /// In a straight line; returns whether he got there.
    bool WalkTo(Vec3 goal) {
        const Vec2 thumb = LayoutPoint(270, 700);
        // The ground's x and z become the thumb's two axes; height is left out.
        const auto way = [&] { return Vec2(goal.x - PlaceOf("Porter").x, goal.z - PlaceOf("Porter").z); };
        game.Press(thumb);
        // The limit of 240 frames ends a walk that something blocks. Stopping at 0.15 also keeps a
        // zero vector away from normalize.
        for (int frame = 0; frame < 240 && glm::length(way()) > 0.15f; ++frame) {
            // The direction is worked out anew each frame, so a porter pushed off his line still
            // heads for the goal.
            game.MoveTo(thumb + glm::normalize(way()) * 60.0f);
        }
        game.Release();
        // Wider than the 0.15 that ends the loop, to allow for a little movement around the
        // release.
        return glm::length(way()) < 0.3f;
    }

    void Visit(std::string_view name, float seconds) {
        EXPECT_TRUE(WalkTo(PlaceOf(name))) << name;
        game.Wait(seconds);
    }
};

TEST_F(YardTest, CollectsPaysBuildsCraftsAndFindsItAllNinetySecondsLater) {
    EXPECT_FALSE(FindByName("Site"));
    for (const Vec3& drop : {Vec3(-2.0f, 0.0f, -0.9f), Vec3(-3.3f, 0.0f, -2.2f), Vec3(-2.0f, 0.0f, -3.5f)})
        WalkTo(drop);
    game.Wait(1.1f);
    EXPECT_EQ(TextOf("Drops"), "3");
    ASSERT_TRUE(FindByName("Site"));

    Visit("Slot", 1.0f);
    EXPECT_EQ(TextOf("Drops"), "0");
    // The price is 6, and the three drops bring it down to 3.
    EXPECT_EQ(FindByName("Price")->Get<WorldText>()->GetText(), "3");

    Visit("PumpOutput", 20.0f);
    EXPECT_EQ(TextOf("Drops"), "10") << "The tray is full";
    // Of the 10 drops 3 finish the payment, and the other 7 go to the press on the next visit.
    Visit("Slot", 0.5f);
    EXPECT_FALSE(FindByName("Site"));
    Visit("PressInput", 3.0f);
    EXPECT_EQ(TextOf("Drops"), "0");
    Visit("PressOutput", 2.0f);
    // Stepping away from the output lets the next coin stay there instead of joining the two he
    // carries.
    ASSERT_TRUE(WalkTo({0.0f, 0.0f, -1.0f}));
    ASSERT_TRUE(game.WaitUntil([] { return Stack("PressOutput").ItemsCount() == 1; }));
    EXPECT_EQ(TextOf("Coins"), "2");
    // The 7 drops are all accounted for at one coin each: 4 still waiting, 2 coins carried and 1
    // on the output.
    EXPECT_EQ(Stack("PressInput").ItemsCount(), 4);
    // How much was pumped depends on the walking time, so it is recorded rather than fixed.
    const int pumped = Stack("PumpOutput").ItemsCount();
    ASSERT_GT(pumped, 0);
    const Vec3 firstSlot = Stack("PressInput").GetItemByIndex(0)->GetTransform().Position();

    game.Quit();
    // The clock moves while the game is down, which makes these 90 seconds time away.
    game.wallClock += std::chrono::seconds(90);
    game.Restart();
    // Early enough to see the stacks as they were saved, before the time away is made up for.
    game.Wait(0.8f);
    EXPECT_EQ(Stack("Tray").ItemsCount(), 2);
    EXPECT_EQ(Stack("PumpOutput").ItemsCount(), pumped);
    EXPECT_EQ(Stack("PressOutput").ItemsCount(), 1);
    ASSERT_EQ(Stack("PressInput").ItemsCount(), 4);
    EXPECT_THAT(Stack("PressInput").GetItemByIndex(0)->GetTransform().Position(), IsNear(firstSlot, 0.03f));

    // Now the catch-up has happened: the 4 waiting drops became 4 coins, so the output goes from 1
    // to 5.
    game.Wait(0.5f);
    EXPECT_TRUE(Stack("PumpOutput").IsFull());
    EXPECT_EQ(Stack("PressInput").ItemsCount(), 0);
    EXPECT_EQ(Stack("PressOutput").ItemsCount(), 5);

    // The first two seconds let everything settle; the next two must then run without a single
    // allocation.
    game.Wait(2.0f);
    EXPECT_EQ(AllocationsDuring([&] { game.Wait(2.0f); }), 0U);
}

TEST_F(YardTest, ADropThatWasPickedUpStaysPickedUpAcrossRestarts) {
    const auto onTheGround = [] {
        return std::ranges::count_if(FindAllOfType<ResourceItem>(),
                                     [](const Ref<ResourceItem>& unit) { return unit->isInOutside; });
    };
    ASSERT_EQ(onTheGround(), 3);
    WalkTo({-2.0f, 0.0f, -0.9f});
    WalkTo({-3.3f, 0.0f, -2.2f});
    game.Wait(0.5f);
    // The second plain restart checks that a loaded state is also saved again correctly; the third
    // round has just the background save to rely on.
    for (const bool isKilledInTheBackground : {false, false, true}) {
        if (isKilledInTheBackground) {
            game.App().EnterBackground();
            game.Kill();
        }
        game.Restart();
        game.Wait(0.5f);
        EXPECT_EQ(onTheGround(), 1);
        EXPECT_EQ(TextOf("Drops"), "2");
    }
}

TEST_F(YardTest, AQuitCutShortAtAnyStepOfItsSavesLosesAndDuplicatesNothing) {
    // What a start finds: the units carried, the price left at the slot, and those on the ground.
    const auto found = [] {
        // The sign is gone once the slot is paid off, hence the null check.
        const auto price = FindByName("Price");
        const auto ground = std::ranges::count_if(
            FindAllOfType<ResourceItem>(), [](const Ref<ResourceItem>& unit) { return unit->isInOutside; });
        return fmt::format("{} carried, {} to pay, {} on the ground", TextOf("Drops"),
                           price ? price->Get<WorldText>()->GetText() : "nothing", ground);
    };
    for (const Vec3& drop : {Vec3(-2.0f, 0.0f, -0.9f), Vec3(-3.3f, 0.0f, -2.2f), Vec3(-2.0f, 0.0f, -3.5f)})
        WalkTo(drop);
    game.Wait(1.1f);
    // Puts a complete older state on disk, 3 carried and 6 to pay, which the quit then replaces
    // step by step.
    game.App().EnterBackground();
    // Paying moves the units from the porter to the slot, and only the quit saves both.
    Visit("Slot", 1.0f);
    ASSERT_EQ(TextOf("Drops"), "0");

    game.CopyTheFolderAtEachStep();
    game.Quit();
    const std::vector<std::filesystem::path> copies = game.TakeCopies();
    ASSERT_FALSE(copies.empty());
    // A set drops repeated outcomes and sorts the rest, so the expected list below has to be in
    // alphabetical order.
    std::set<std::string> moments;
    for (const std::filesystem::path& copy : copies) {
        // Each copy stands for a quit that stopped at that step, and the game starts from it as
        // from its own folder.
        game.environment.dataFolder = copy;
        game.Start(Examples::YardProject());
        game.Wait(0.5f);
        moments.insert(found());
        // Killed rather than quit, so no further save is made on the way out.
        game.Kill();
    }
    // Either the whole old state or the whole new one is found. A mixture would read 3 carried
    // with 3 to pay, which duplicates units, or 0 carried with 6 to pay, which loses them.
    EXPECT_THAT(moments,
                ElementsAre("0 carried, 3 to pay, 0 on the ground", "3 carried, 6 to pay, 0 on the ground"));
}

TEST_F(YardTest, TheWallFadesWhileItHidesThePorterAndTheRailKeepsHimIn) {
    const auto opacity = [] {
        return FindByName("WallBody")->Get<Renderer>()->SharedMaterials()[0]->MainColor().a;
    };
    // The wall stops him short of its centre, so the walk fails and leaves him where the wall
    // hides him.
    EXPECT_FALSE(WalkTo(PlaceOf("Wall")));
    game.Wait(1.1f);
    EXPECT_FLOAT_EQ(opacity(), 0.2f);

    // This goal lies beyond the rail. The attempt takes him out from behind the wall, so its
    // opacity is back at one.
    EXPECT_FALSE(WalkTo({-9.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(opacity(), 1.0f);
    // An unchanged height shows that he did not fall off the edge.
    EXPECT_NEAR(PlaceOf("Porter").y, 0.8f, 0.1f);
}

}  // namespace
}  // namespace Testing
