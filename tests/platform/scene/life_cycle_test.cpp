/*
 * Records the life-cycle calls of components as text and checks their order, including when
 * objects are created, moved or destroyed from inside those very calls. Each Witness writes to the
 * fixture's one journal, so the calls of several objects form a single sequence. game.Step() runs
 * a frame, and Drain empties the journal between checks.
 */
#include "platform/scene/scene_loader.h"
#include "platform/scene/world.h"
#include "support/allocation_counter.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

/// Writes each call it gets into a journal, and runs `action` in the one named by `actOn`.
struct Witness : Component {
    // Must be set before the first call arrives. Watch does so right after Add, on objects that
    // are still being built or inactive and so have not had their create call.
    Journal* journal = nullptr;
    std::string actOn;
    std::function<void(Witness&)> action;

    void Note(const std::string& call) {
        // Written before the action runs, which may destroy this component.
        journal->push_back(fmt::format("{} {}", Name(), call));
        if (call == actOn) action(*this);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnBackground() override { Note("background"); }
    void OnQuit() override { Note("quit"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class LifeCycleTest : public testing::Test {
protected:
    Witness& Watch(SceneObject& object, std::string actOn = {}, std::function<void(Witness&)> action = {}) {
        auto& witness = object.Add<Witness>();
        witness.journal = &journal;
        witness.actOn = std::move(actOn);
        witness.action = std::move(action);
        return witness;
    }
    Ref<SceneObject> Make(std::string name, std::string actOn = {},
                          std::function<void(Witness&)> action = {}) {
        return Instantiate(std::move(name), [&](SceneObject& root) { Watch(root, actOn, action); });
    }
    Journal Drain() { return std::exchange(journal, {}); }

    // Declared before the game and so destroyed after it, as objects that go down with the game
    // may still write here.
    Journal journal;
    TestGame game;
};

TEST_F(LifeCycleTest, CreatesInHierarchyOrderOnceBuiltAndStartsInCreationOrder) {
    Instantiate("A", [&](SceneObject& root) {
        // B is watched before its parent, yet A is created first: the hierarchy decides, not the
        // order of adding.
        Watch(root.AddChild("B"), "start", [&](Witness&) { Make("Late"); });
        Watch(root, "create", [&](Witness&) { Make("Nested"); });
        // While the object is being built, none of its components is called.
        EXPECT_THAT(journal, IsEmpty());
    });
    // Nested is made inside A's create call and is created and enabled in full before A itself is
    // enabled.
    EXPECT_THAT(Drain(), ElementsAre("A create", "Nested create", "Nested enable", "A enable", "B create",
                                     "B enable"));
    game.Step();
    // Late is made during B's start, after the frame's starts have begun, and still starts before
    // the first update.
    EXPECT_THAT(Drain(), ElementsAre("A start", "Nested start", "B start", "Late create", "Late enable",
                                     "Late start", "A update", "Nested update", "B update", "Late update",
                                     "A late", "Nested late", "B late", "Late late"));
}

TEST_F(LifeCycleTest, AnInactiveObjectWaitsAndStartsOnlyOnce) {
    SceneObject& parent = SpawnObject("Parent");
    SceneObject& child = parent.AddChild("A", {.active = false});
    Watch(child);
    game.Step();
    EXPECT_THAT(Drain(), IsEmpty());

    child.SetActive(true);
    // Switched off again before a frame could start it, so A has been created and enabled but not
    // started.
    parent.SetActive(false);
    game.Step();
    EXPECT_THAT(Drain(), ElementsAre("A create", "A enable", "A disable"));

    // Leaving the inactive parent makes A active again. Its start is still owed and comes now; the
    // later switch off and on brings neither a second create nor a second start.
    child.transform.SetParent(nullptr);
    game.Step();
    child.Get<Witness>()->SetEnabled(false);
    game.Step();
    child.Get<Witness>()->SetEnabled(true);
    game.Step();
    EXPECT_THAT(Drain(), ElementsAre("A enable", "A start", "A update", "A late", "A disable", "A enable",
                                     "A update", "A late"));
}

TEST_F(LifeCycleTest, AnObjectMayDestroyItselfOrItsParentFromAnyCall) {
    for (const char* call : {"create", "enable", "start", "update", "late", "disable", "destroy"}) {
        SCOPED_TRACE(call);
        const Ref<SceneObject> parent = Instantiate("Parent", [&](SceneObject& root) {
            Watch(root.AddChild("A"), call, [&root](Witness& self) {
                // Destroying the parent takes A along, so the next line meets an object that is
                // already going and must add no second destroy call.
                root.DestroyNow();
                self.Owner().DestroyNow();
            });
            Watch(root.AddChild("B"));
        });
        game.Step();
        // With "disable" and "destroy" nothing has happened by now, so A is destroyed from outside
        // to set off its action.
        if (parent) parent->Find("A")->DestroyNow();
        game.Step();

        const Journal calls = Drain();
        EXPECT_FALSE(parent);
        EXPECT_EQ(Services::Get<World>().ObjectCount(), 0U);
        EXPECT_EQ(std::ranges::count(calls, "A destroy"), 1);
        // B may not have been created at all if A ended the parent first, so the counts are
        // compared with each other.
        EXPECT_EQ(std::ranges::count(calls, "B destroy"), std::ranges::count(calls, "B create"));
        EXPECT_EQ(std::ranges::count(calls, "A disable"), std::ranges::count(calls, "A enable"));
    }
}

TEST_F(LifeCycleTest, AnObjectDestroyedWhileItsParentIsSwitchedOffIsStillDisabledFirst) {
    SceneObject& parent = Instantiate("Parent", [&](SceneObject& root) {
        // B goes while the parent is being switched off and before its own turn, but must still
        // get its disable call ahead of the destroy.
        Watch(root.AddChild("A"), "disable", [&root](Witness&) { root.Find("B")->DestroyNow(); });
        Watch(root.AddChild("B"));
    });
    Drain();
    parent.SetActive(false);
    EXPECT_THAT(Drain(), ElementsAre("A disable", "B disable", "B destroy"));
}

TEST_F(LifeCycleTest, DestroyActsAtTheEndOfTheFrameOrAfterItsDelay) {
    const Ref<SceneObject> slow = SpawnObject("Slow");
    slow->Destroy(0.5f);
    const Ref<SceneObject> quick = Make("A", "update", [](Witness& self) { self.Owner().Destroy(); });
    Drain();
    game.Step();
    // The late call still comes, because Destroy lets the frame finish first.
    EXPECT_THAT(Drain(), ElementsAre("A start", "A update", "A late", "A disable", "A destroy"));
    EXPECT_FALSE(quick);
    // Together with the step above this stays short of the delay of 0.5; the next 0.05 goes past
    // it.
    game.Wait(0.45f);
    EXPECT_TRUE(slow);
    game.Wait(0.05f);
    EXPECT_FALSE(slow);
}

TEST_F(LifeCycleTest, AnErrorIsLoggedUnderTheObjectsNameAndTheFrameGoesOn) {
    // Using an empty Ref throws out of Update. The error is logged, and both the other object and
    // Broken's own late call carry on.
    Make("Broken", "update", [](Witness&) { Ref<SceneObject>()->SetActive(true); });
    Make("Sound");
    game.Step();
    EXPECT_THAT(game.TakeErrors(), ElementsAre(testing::StartsWith("Broken: The object is missing")));
    EXPECT_THAT(journal, testing::IsSupersetOf({"Sound update", "Broken late"}));
}

TEST_F(LifeCycleTest, ABuildThatThrowsLeavesNothingBehind) {
    const auto build = [&](SceneObject& root) {
        Watch(root.AddChild("A"));
        // By now the root and a child exist. Both must vanish without a create or destroy call,
        // and the exception must reach the caller.
        throw std::runtime_error("no such mesh");
    };
    EXPECT_THROW(Instantiate("Half", build), std::runtime_error);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(Services::Get<World>().ObjectCount(), 0U);
}

TEST_F(LifeCycleTest, OnlyStartedComponentsHearOfBackgroundAndQuit) {
    Make("A");
    game.Step();
    // Made after the step, so it is created and enabled but not yet started.
    Make("Unstarted");
    Drain();
    game.App().EnterBackground();
    game.App().Quit();
    EXPECT_THAT(Drain(), ElementsAre("A background", "A quit"));
}

TEST_F(LifeCycleTest, ALoadReplacesAllButWhatIsKeptAcrossScenes) {
    const auto first = [&](Scene& scene) {
        SceneObject& old = scene.Add("Old");
        // Kept is a child of Old, so keeping it must also part it from a parent that is about to
        // go.
        Watch(old.AddChild("Kept"), "create", [](Witness& self) { self.Owner().KeepAcrossScenes(); });
    };
    game.Start(
        {.scenes = {{"First", first}, {"Second", [&](Scene& scene) { scene.Add("New").tag = "Finish"; }}}});

    auto& loader = Services::Get<SceneLoader>();
    Journal events;
    loader.sceneLoaded.Add([&](const SceneInfo& scene) { events.push_back(scene.name); });
    const auto load = loader.LoadAsync(1);
    load->completed.Add([&] { events.emplace_back("completed"); });
    // LoadAsync just asks for the scene; the exchange happens in the next step.
    EXPECT_FALSE(load->isDone || FindWithTag("Finish"));

    game.Step();
    EXPECT_THAT(events, ElementsAre("Second", "completed"));
    // The second scene has no Witness, so the one found is Kept.
    EXPECT_TRUE(load->isDone && FindWithTag("Finish") && FindOfType<Witness>());
    EXPECT_FALSE(FindByName("Old", Search::IncludeInactive));
    EXPECT_THROW(loader.LoadAsync(2), ArgumentOutOfRangeError);
}

TEST_F(LifeCycleTest, ALoadedSceneStartsBeforeItCanBeDrawn) {
    game.Start(
        {.scenes = {{"First", [](Scene&) {}}, {"Second", [&](Scene& scene) { Watch(scene.Add("A")); }}}});
    Services::Get<SceneLoader>().LoadAsync(1)->completed.Add([&] { journal.emplace_back("completed"); });
    game.Step();
    // The exchange falls after the frame's updates, hence no "A update". Start and late still run
    // in that frame, with completed ahead of both.
    EXPECT_THAT(Drain(), ElementsAre("A create", "A enable", "completed", "A start", "A late"));
}

TEST_F(LifeCycleTest, SwitchingAnObjectOnAndOffAllocatesNothingOnceWarm) {
    struct Busy : Component {
        void OnEnable() override {
            // A timer and a routine both need storage, which each switch off must give back for
            // the next switch on.
            StartTimer("Nothing", 0.0f, &Busy::Update);
            StartRoutine(Rest());
        }
        void Update() override {}
        static Routine Rest() { co_await WaitSeconds(1.0f); }
    };
    const Ref<Busy> busy = Spawn<Busy>();
    const auto blink = [&] {
        for (int i = 0; i < 10; ++i) {
            // Begins with off and ends with on, so both runs start from the same state.
            busy->Owner().SetActive(i % 2 == 1);
            game.Step();
        }
    };
    // The first run has to allocate, which also proves that the counter notices.
    EXPECT_GT(AllocationsDuring(blink), 0U);
    EXPECT_EQ(AllocationsDuring(blink), 0U);
}

}  // namespace
}  // namespace Testing
