/*
 * Checks how a singleton is found, created, kept across scene loads and cleared of duplicates, and
 * how the game settings are looked up. Start builds scenes whose keepers carry different marks, so
 * a test can tell from the mark which keeper survived a Load. EarlyCaller asks for the instance
 * from its own OnCreate, which covers access before the keeper has been created.
 */
#include "framework/core/singleton.h"

#include "framework/settings/game_settings.h"
#include "platform/scene/scene_loader.h"
#include "support/allocation_counter.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using Game::Settings::GameSettings;

struct Keeper : OvridGame::Utilities::Singleton<Keeper> {
    int mark = 0;
};

struct EarlyCaller : Component {
    // Stays at -1 if OnCreate never ran, which no keeper's mark can be mistaken for.
    int seenMark = -1;

    void OnCreate() override { seenMark = Keeper::Instance().mark; }
};

class SingletonTest : public GameTest {
protected:
    /// Scenes 0 and 1 each hold a keeper, marked 1 and 2; scene 2 is empty.
    void Start(bool dontDestroy) {
        const auto sceneWith = [=](int mark) {
            return SceneRecipe{"Kept", [=](Scene& scene) {
                                   // The caller is added ahead of the manager so that its OnCreate
                                   // asks first. Seeing mark 1 there means the recipe had already
                                   // finished setting up the keeper.
                                   scene.Add("Caller").Add<EarlyCaller>();
                                   auto& keeper = scene.Add("Manager").Add<Keeper>();
                                   keeper.mark = mark;
                                   keeper.dontDestroy = dontDestroy;
                               }};
        };
        game.Start({.scenes = {sceneWith(1), sceneWith(2), {"Empty", [](Scene&) {}}}});
    }

    void Load(int buildIndex) {
        Services::Get<SceneLoader>().LoadAsync(buildIndex);
        // The load is asynchronous, so frames must pass before the new scene can be examined.
        game.Step(3);
    }
};

TEST_F(SingletonTest, TheFirstIsFoundBeforeItIsCreatedAndOutlivesLaterCopies) {
    Start(true);
    EXPECT_EQ(FindOfType<EarlyCaller>()->seenMark, 1);
    Load(1);
    // Scene 1 brought a keeper marked 2, but the persistent one marked 1 wins and the newcomer is
    // removed.
    EXPECT_EQ(Keeper::Instance().mark, 1);
    EXPECT_EQ(FindAllOfType<Keeper>().size(), 1U);
}

TEST_F(SingletonTest, OneThatGoesWithItsSceneIsReplacedByTheNextOrByANewOne) {
    Start(false);
    Load(1);
    EXPECT_EQ(Keeper::Instance().mark, 2);
    Load(2);
    // Scene 2 has no keeper, so this call makes one on an object named after the type. It then
    // survives the load of scene 0 and displaces the keeper there.
    const Ref<Keeper> made = Keeper::Instance();
    EXPECT_EQ(made->Name(), "Keeper");
    Load(0);
    EXPECT_EQ(made.Get(), &Keeper::Instance());
}

TEST_F(SingletonTest, AnInactiveOneIsPassedOverAndDestroysItsWholeObjectWhenActivated) {
    const Ref<SceneObject> sleeper = Instantiate("Sleeper", [](SceneObject& root) {
        root.SetActive(false);
        root.Add<Keeper>().mark = 1;
    });
    // Mark 0 belongs to a newly made keeper; the inactive one carries 1.
    EXPECT_EQ(Keeper::Instance().mark, 0);
    sleeper->SetActive(true);
    EXPECT_FALSE(sleeper);
}

TEST_F(SingletonTest, SettingsAreThoseOfTheRunningApplication) {
    for (const int startPrice : {20, 30}) {
        game.Restart();
        Resources::Add<GameSettings>("Elsewhere");
        // Only the asset called "GameSettings" counts. The failed lookup must not be remembered
        // either, because the next lines expect the asset to be found once it is added.
        EXPECT_FALSE(GameSettings::Current());
        Resources::Add<GameSettings>("GameSettings").startPrice = startPrice;
        EXPECT_EQ(AllocationsDuring([] { GameSettings::Current(); }), 0U);
        EXPECT_EQ(GameSettings::Current()->startPrice, startPrice);
    }
}

}  // namespace
}  // namespace Testing
