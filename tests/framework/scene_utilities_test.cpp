/*
 * Checks the helpers that work on scene objects: name searches through child transforms, aiming,
 * rigidbody constraint flags, component lookup, event triggering and ray casting. The first tests
 * spawn their own objects and read results, warnings and errors back directly. RayCasterTest
 * instead shares one caster and three colliders, and its callbacks append to a single string.
 * Comparing that string at the end checks which events fired over a series of casts and in what
 * order.
 */
#include "framework/utilities/pelmo_extensions.h"
#include "framework/utilities/ray_caster.h"
#include "framework/utilities/rigidbody_extensions.h"
#include "framework/utilities/transform_extensions.h"
#include "platform/physics/box_collider.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using namespace OvridGame::Utilities;
using namespace OvridGame::Utilities::Extensions;
using testing::ElementsAre;
using SceneUtilitiesTest = GameTest;

TEST_F(SceneUtilitiesTest, DeepSearchesPreferTheShallowestMatch) {
    SceneObject& root = SpawnObject("Root");
    // Arm is added before the second Hand, so a depth-first walk meets `deep` first. The single
    // search must still give `shallow`, which is one level below the root.
    const Ref<Transform> deep = root.AddChild("Arm").AddChild("Hand").transform;
    const Ref<Transform> shallow = root.AddChild("Hand").transform;
    // This third Hand sits under a match and is missing from the list expected below, so the
    // search for all matches does not go on beneath one it has found.
    shallow->Owner().AddChild("Hand");

    EXPECT_EQ(FindDeepComponentInChildren(root.transform, "Hand"), shallow);
    EXPECT_EQ(FindDeepComponentInChildren(root.transform, "Root").Get(), &root.transform);
    // Names are compared with case, and a miss gives an empty reference.
    EXPECT_FALSE(FindDeepComponentInChildren(root.transform, "hand"));
    EXPECT_THAT(FindDeepComponentsInChildren(root.transform, "Hand"), ElementsAre(deep, shallow));
    EXPECT_THAT(GetChildren(root.transform), ElementsAre(deep->Parent(), shallow));
}

TEST_F(SceneUtilitiesTest, LooksAtAndAwayFromATarget) {
    Transform& eye = SpawnObject("Eye", {1.0f, 0.0f, 0.0f}).transform;
    const SceneObject& target = SpawnObject("Target", {4.0f, 4.0f, 0.0f});
    LookAt(eye, target);
    // The target lies (3, 4, 0) from the eye, at distance 5, so the unit direction is (3/5, 4/5,
    // 0).
    EXPECT_THAT(eye.Forward(), IsNear(Vec3(0.6f, 0.8f, 0.0f)));
    LookAwayFrom(eye, target.transform);
    EXPECT_THAT(eye.Forward(), IsNear(Vec3(-0.6f, -0.8f, 0.0f)));
}

TEST_F(SceneUtilitiesTest, ConstraintsAreAddedRemovedAndReplaced) {
    using enum RigidbodyConstraints;
    Rigidbody& body = *Spawn<Rigidbody>();
    FreezeConstraints(body, {FreezeRotation});
    FreezeConstraints(body, {FreezePositionX});
    // FreezeRotation covers all three rotation axes, so taking away X and Z leaves Y.
    // FreezePositionY was not set, and removing it must change nothing else.
    UnfreezeConstraints(body, {FreezeRotationX, FreezeRotationZ, FreezePositionY});
    EXPECT_EQ(body.constraints, FreezeRotationY | FreezePositionX);
    FreezeConstraintsOnly(body, {FreezePositionZ});
    EXPECT_EQ(body.constraints, FreezePositionZ);
}

TEST_F(SceneUtilitiesTest, MissingComponentsAndListsAreReportedByName) {
    SceneObject& crate = SpawnObject("Crate");
    int found = 0;
    EXPECT_FALSE(GetComponentRequired<RayCaster>(crate, [&](RayCaster&) { ++found; }));
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Could not find OvridGame.Utilities.RayCaster on Crate"));
    crate.Add<RayCaster>();
    EXPECT_TRUE(GetComponent<RayCaster>(crate, [&](RayCaster&) { ++found; }));
    // One in total: the lookup that failed did not run its callback, and the one that succeeded
    // ran it once.
    EXPECT_EQ(found, 1);

    Callbacks<int> list;
    list.Add([&](int value) { found = value; });
    Trigger(crate, &list, 5);
    EXPECT_EQ(found, 5);
    // A null list is reported as a warning instead of being called. Without a payload the text
    // names no object; with one it gives the object, the payload type and the value.
    Trigger(crate, nullptr);
    Trigger(crate, nullptr, 7);
    EXPECT_THAT(
        game.TakeWarnings(),
        ElementsAre(
            "Tried to invoke a null VelmEvent",
            "Tried to invoke a null VelmEvent on Crate with type 'int' with the follwing payload: 7"));
}

class RayCasterTest : public GameTest {
protected:
    RayCasterTest() {
        SpawnObject("Front", {0.0f, 0.0f, 3.0f}).Add<BoxCollider>();
        SpawnObject("Back", {0.0f, 0.0f, -3.0f}).Add<BoxCollider>();
        // Nine units down is beyond the ray length of 5, so a ray cast downwards misses it while a
        // line drawn to it does not.
        SpawnObject("Far", {0.0f, -9.0f, 0.0f}).Add<BoxCollider>();
        caster->startTransform = caster->GetTransform();
        caster->rayLength = 5.0f;
        caster->layerMask = RayCaster::GetLayerMask("Default");
        caster->onRayEnter.Add([this](Collider& hit) { told += fmt::format("+{} ", hit.Name()); });
        caster->onRayStay.Add([this](Collider& hit) { told += fmt::format("={} ", hit.Name()); });
        caster->onRayExit.Add([this](Collider& hit) { told += fmt::format("-{} ", hit.Name()); });
    }

    // Member initialisers run before the constructor body, so the caster exists by the time the
    // body sets it up.
    Ref<RayCaster> caster = Spawn<RayCaster>();
    std::string told;
};

TEST_F(RayCasterTest, TellsWhatEntersStaysAndLeaves) {
    using enum RayCaster::Direction;
    // Direction 7 is no named value and acts like Forward, which gives "=Front". Down leaves
    // Front, Up then tells nothing, Backward enters Back, and the last Forward leaves Back before
    // it enters Front again.
    for (const auto direction : {Forward, RayCaster::Direction{7}, Down, Up, Backward, Forward}) {
        caster->direction = direction;
        EXPECT_EQ(caster->CastRay(), direction != Down && direction != Up);
    }
    // The collider that was last hit is now gone, and the next cast must not tell of its exit: the
    // expected text ends with "+Front ".
    FindByName("Front")->DestroyNow();
    caster->CastRay();
    EXPECT_EQ(told, "+Front =Front -Front +Back -Back +Front ");
}

TEST_F(RayCasterTest, ALineIgnoresTheOffsetAndLengthButNotTheLayers) {
    // All three colliders sit at x = 0, so a ray moved 4 units sideways passes them by.
    caster->offset = {4.0f, 0.0f, 0.0f};
    caster->endTransform = FindByName("Far")->transform;
    EXPECT_FALSE(caster->CastRay());
    EXPECT_TRUE(caster->CastLine());
    caster->layerMask = RayCaster::GetLayerMask("No such layer");
    // An unknown layer name gives the mask of layer 31. Nothing here is hit through it, so the
    // second line reports that Far has left.
    EXPECT_EQ(caster->layerMask, Layers::Mask(31));
    EXPECT_FALSE(caster->CastLine());
    EXPECT_EQ(told, "+Far -Far ");
}

}  // namespace
}  // namespace Testing
