/*
 * Drives the physics through the components a game uses: colliders, bodies, rays and contact
 * calls. A ray answers for the scene as it stands, while movement and contact calls need
 * StepPhysics, which makes each frame exactly one physics step long. A Witness turns the calls of
 * its object into text such as "enter Foot", and Take empties that list, so a check covers the
 * steps since the one before. Expected heights follow from the sizes the tests show: boxes reach
 * 0.5 from their centre, spheres have a radius of 0.5.
 */
#include "platform/physics/physics.h"

#include "platform/graphics/mesh.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/time/time.h"
#include "support/allocation_counter.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the contact calls of its object.
class Witness : public Component {
public:
    std::function<void(Collider&)> onContact;  ///< On entry of either kind.
    // The contacts of the latest "hit"; each new one replaces them.
    std::vector<ContactPoint> points;

    // Hands the list over and leaves an empty one behind, so the next check starts afresh.
    std::vector<std::string> Take() { return std::exchange(_calls, {}); }

private:
    void OnTriggerEnter(Collider& other) override {
        // Noted before onContact runs, since that may destroy either object and the name could
        // then no longer be read.
        Note("enter", other);
        if (onContact) onContact(other);
    }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("hit", collision.collider);
        points.assign(collision.contacts.begin(), collision.contacts.end());
        if (onContact) onContact(collision.collider);
    }

    void Note(std::string_view call, const Collider& other) {
        _calls.push_back(fmt::format("{} {}", call, other.Name()));
    }

    std::vector<std::string> _calls;
};

/// A square 2 across, lying flat.
std::shared_ptr<Mesh> Sheet() {
    // Wound to face up. It has no thickness and no uvs, which a mesh may leave out.
    return std::make_shared<Mesh>(MeshData{.vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}},
                                           .triangles = {0, 1, 2, 0, 2, 3}});
}

class PhysicsTest : public GameTest {
protected:
    // With frames of this length, 25 steps are half a second and 50 are a whole one.
    void StepPhysics(int steps = 1) { game.Step(steps, Clock::PhysicsStep); }

    /// Its top is at height 0.
    static SceneObject& Floor() {
        auto& floor = SpawnObject("Floor", {0, -0.5f, 0});
        floor.Add<BoxCollider>().size = {20, 1, 20};
        return floor;
    }

    static SceneObject& Zone(Vec3 position = {}) {
        auto& zone = SpawnObject("Zone", position);
        // The trigger is a unit cube, so it reaches 0.5 from the position each way.
        zone.Add<BoxCollider>().isTrigger = true;
        return zone;
    }

    template <class Shape = SphereCollider>
    static SceneObject& Body(std::string name, Vec3 position, bool isKinematic = false) {
        // The body falls unless isKinematic is set, and its default shape is a sphere of radius
        // 0.5.
        auto& body = SpawnObject(std::move(name), position);
        body.Add<Shape>();
        body.Add<Rigidbody>().isKinematic = isKinematic;
        return body;
    }

    /// The height at which something dropped from high above meets a collider; -1 for none.
    static float HeightAt(float x, LayerMask layers = Layers::All) {
        // The ray covers the heights from 20 down to -30. The -1 for a miss tells nothing apart
        // from a real hit at -1, so tests should expect surfaces elsewhere.
        const auto hit = Physics::Raycast({{x, 20, 0}, Axis::Down}, 50, layers);
        return hit ? hit->point.y : -1.0f;
    }
};

TEST_F(PhysicsTest, EveryShapeHasItsSizeUnderItsObjectsPlacement) {
    struct Case {
        const char* name;
        // Returns the base class, so that the loop can set the centre without knowing the shape.
        std::function<Collider&(SceneObject&)> add;
        float top, halfWidth;
    };
    // The object stands at (5, 1, 0), scaled by (2, 3, 1), with the shape 1 above its origin.
    const Case cases[] = {
        {"box", [](SceneObject& o) -> Collider& { return o.Add<BoxCollider>(); }, 5.5f, 1.0f},
        {"sphere", [](SceneObject& o) -> Collider& { return o.Add<SphereCollider>(); }, 5.5f, 1.5f},
        {"capsule", [](SceneObject& o) -> Collider& { return o.Add<CapsuleCollider>(); }, 7.0f, 1.0f},
        {"mesh",
         [](SceneObject& o) -> Collider& {
             auto& collider = o.Add<MeshCollider>();
             collider.mesh = Sheet();
             return collider;
         },
         4.0f, 2.0f},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.name);
        auto& object = SpawnObject("Shape", {5, 1, 0});
        object.transform.SetLocalScale({2, 3, 1});
        // Set after the collider was added, with no step before the rays, so the shape must take
        // the new centre at once.
        shape.add(object).center = Axis::Up;
        EXPECT_NEAR(HeightAt(5), shape.top, 0.02f);
        // Two rays bracket the edge, one 0.05 inside it and one 0.05 outside.
        EXPECT_GT(HeightAt(5 + shape.halfWidth - 0.05f), 0.0f);
        EXPECT_EQ(HeightAt(5 + shape.halfWidth + 0.05f), -1.0f);
        // The next shape stands in the same place, so this one has to be gone first.
        object.DestroyNow();
    }
}

TEST_F(PhysicsTest, CastsFindTheNearestHitWithinTheirReachAndLayers) {
    Floor().layer = 31;
    auto& zone = Zone({0, 2, 0});

    // The direction is not of unit length, yet the reach of 10 counts in world units. Rays meet
    // triggers too, as this zone is one.
    const auto hit = Physics::Raycast({{0, 5, 0}, {0, -7, 0}}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, zone.Get<Collider>());
    EXPECT_THAT(hit->point, IsNear(Vec3(0, 2.5f, 0), 0.01f));
    EXPECT_THAT(hit->normal, IsNear(Axis::Up, 0.01f));

    // The zone is on another layer, so the ray passes through it to the floor; on layer 4 there is
    // nothing.
    EXPECT_NEAR(HeightAt(0, Layers::Mask(31)), 0.0f, 0.01f);
    EXPECT_EQ(HeightAt(0, Layers::Mask(4)), -1.0f);
    // The zone's top is 5 - 2.5 = 2.5 away. If the reach were multiplied by the direction's
    // length, 2.4 would be enough.
    EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, {0, -7, 0}}, 2.4f));
    // A ray without a direction hits nothing and raises no error.
    EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, {}}, 10));
    // The line ends 0.1 above the zone.
    EXPECT_FALSE(Physics::Linecast({0, 5, 0}, {0, 2.6f, 0}));
    EXPECT_EQ(Physics::Linecast({0, 2, 0}, {0, -3, 0})->collider->Name(), "Floor")
        << "starts inside the zone";
}

TEST_F(PhysicsTest, ARaySeesEveryChangeWithoutWaitingForAStep) {
    auto& shelf = SpawnObject("Shelf", {10, 3, 0});
    auto& crate = SpawnObject("Crate");
    auto& collider = crate.Add<BoxCollider>();
    EXPECT_NEAR(HeightAt(0), 0.5f, 0.01f);

    // From here on the crate is moved through its parent as well; the collider has to follow the
    // world placement, not just its own transform.
    crate.transform.SetParent(shelf.transform);
    crate.transform.SetLocalPosition({});
    EXPECT_EQ(HeightAt(0), -1.0f);
    EXPECT_NEAR(HeightAt(10), 3.5f, 0.01f);

    shelf.transform.SetLocalScale({1, 4, 1});
    // The crate is now 4 high around a height of 3, so its top is at 3 + 2.
    EXPECT_NEAR(HeightAt(10), 5.0f, 0.01f);
    shelf.transform.Rotate(Axis::Forward, 90);
    // Turned on its side, the crate covers x from 8 to 12 and is 1 thick, which puts 11.5 inside
    // it with the top at 3.5.
    EXPECT_NEAR(HeightAt(11.5f), 3.5f, 0.01f);

    // A scale of zero leaves no shape to hit, and the collider must come back when the scale does,
    // even a mirrored one.
    crate.transform.SetLocalScale({});
    EXPECT_EQ(HeightAt(10), -1.0f);
    crate.transform.SetLocalScale({-1, 1, 1});
    EXPECT_NEAR(HeightAt(10), 3.5f, 0.01f);

    collider.SetEnabled(false);
    EXPECT_EQ(HeightAt(10), -1.0f);
    collider.SetEnabled(true);
    EXPECT_NEAR(HeightAt(10), 3.5f, 0.01f);
}

TEST_F(PhysicsTest, ATriggerReportsToBothSidesAndToTheBodyAboveACollider) {
    auto& zoneSaw = Zone().Add<Witness>();
    auto& walker = SpawnObject("Walker", {3, 0, 0});
    walker.Add<Rigidbody>().isKinematic = true;
    auto& walkerSaw = walker.Add<Witness>();
    auto& foot = walker.AddChild("Foot");
    foot.Add<SphereCollider>();
    auto& footSaw = foot.Add<Witness>();

    // Near enough for the bounding boxes to meet, but not the shapes.
    walker.transform.SetPosition({0.9f, 0.9f, 0});
    StepPhysics();
    EXPECT_THAT(zoneSaw.Take(), IsEmpty());

    walker.transform.SetPosition({0.9f, 0, 0});
    // The first step gives the enter and the second a stay. The move inside the zone adds another
    // stay, and of the last two steps only the first has an exit to report.
    StepPhysics(2);
    walker.transform.SetPosition({});
    StepPhysics();
    walker.transform.SetPosition({-3, 0, 0});
    StepPhysics(2);
    // The zone is told of the collider that touched it, Foot, and not of the body above it,
    // Walker.
    EXPECT_THAT(zoneSaw.Take(), ElementsAre("enter Foot", "stay Foot", "stay Foot", "exit Foot"));
    EXPECT_THAT(footSaw.Take(), ElementsAre("enter Zone", "stay Zone", "stay Zone", "exit Zone"));
    EXPECT_THAT(walkerSaw.Take(), ElementsAre("enter Zone", "stay Zone", "stay Zone", "exit Zone"));
}

TEST_F(PhysicsTest, AnOverlapNeedsABodyAndABodyDoesNotOverlapItself) {
    auto& zone = Zone();
    auto& saw = zone.Add<Witness>();
    auto& crate = SpawnObject("Crate");
    crate.Add<BoxCollider>();
    StepPhysics();
    EXPECT_THAT(saw.Take(), IsEmpty());

    // One body in the pair is enough, even a kinematic one on the trigger's own side.
    zone.Add<Rigidbody>().isKinematic = true;
    StepPhysics();
    EXPECT_THAT(saw.Take(), ElementsAre("enter Crate"));

    // Under the zone the crate belongs to the zone's body, so the overlap ends although nothing
    // has moved apart. The exit may follow other calls, but after it there must be silence.
    crate.transform.SetParent(zone.transform);
    StepPhysics(2);
    EXPECT_THAT(saw.Take(), testing::Contains("exit Crate"));
    StepPhysics();
    EXPECT_THAT(saw.Take(), IsEmpty());
}

TEST_F(PhysicsTest, AKinematicTriggerFeelsAStaticMeshComeAndGo) {
    // The sphere reaches from -0.2 to 0.8 in height, so it cuts through the sheet at 0.
    auto& effector = Body("Effector", {0, 0.3f, 0}, true);
    effector.Get<Collider>()->isTrigger = true;
    auto& saw = effector.Add<Witness>();
    auto& container = SpawnObject("Container");
    auto& surface = container.Add<MeshCollider>();
    surface.mesh = Sheet();

    // Each change is followed by one step, and the order matters as each starts from the state the
    // last one left. At x = 2 the sphere begins at 1.5, past the sheet's edge at 1; scaled by 3,
    // the sheet reaches 3 and meets it again. Switching off gives an exit, but destroying the
    // container gives no call at all.
    const std::pair<std::function<void()>, std::vector<std::string>> story[] = {
        {[&] { surface.SetEnabled(false); }, {}},
        {[&] { surface.SetEnabled(true); }, {"enter Container"}},
        {[&] {
             effector.transform.SetPosition({2, 0.3f, 0});
         },
         {"exit Container"}},
        {[&] { container.transform.SetLocalScale(Vec3(3)); }, {"enter Container"}},
        {[&] { container.transform.SetLocalScale({}); }, {"exit Container"}},
        {[&] { container.transform.SetLocalScale(Vec3(3)); }, {"enter Container"}},
        {[&] { container.SetActive(false); }, {"exit Container"}},
        {[&] { container.SetActive(true); }, {"enter Container"}},
        {[&] { container.DestroyNow(); }, {}},
    };
    for (int i = 0; const auto& [change, expected] : story) {
        change();
        StepPhysics();
        EXPECT_EQ(saw.Take(), expected) << "change " << i;
        ++i;
    }
}

TEST_F(PhysicsTest, APickupDestroyedInItsOwnCallGoesToOneTakerOnly) {
    auto& pickup = Zone();
    int takers = 0;
    pickup.Add<Witness>().onContact = [&](Collider&) {
        ++takers;
        // Both bodies overlap the pickup in the same step, so the second pair is already found
        // when the first call destroys it, and must be dropped.
        pickup.DestroyNow();
    };
    auto& first = Body("First", {0.6f, 0, 0}, true).Add<Witness>();
    auto& second = Body("Second", {-0.6f, 0, 0}, true).Add<Witness>();
    StepPhysics(3);
    EXPECT_EQ(takers, 1);
    // Which body comes first is left open, and so is whether it still hears of the pickup; two
    // calls would mean two takers.
    EXPECT_LE(first.Take().size() + second.Take().size(), 1U);
    // The spheres cover 0.1 to 1.1 on either side, so a ray at 0 could meet nothing but the
    // pickup.
    EXPECT_EQ(HeightAt(0), -1.0f);
}

TEST_F(PhysicsTest, BothSidesMayBeDestroyedInsideACollision) {
    const Ref<SceneObject> floor = Floor();
    const Ref<SceneObject> bomb = Body("Bomb", {0, 1, 0});
    // Stands on the floor from the start, and has to begin falling once the floor is gone rather
    // than stay at rest in the air.
    auto& bystander = Body("Bystander", {3, 0.5f, 0});
    bomb->Add<Witness>().onContact = [&](Collider& other) {
        // The contact is still being reported while both of its objects go away.
        other.Owner().DestroyNow();
        bomb->DestroyNow();
    };
    game.Wait(1.5f);
    EXPECT_FALSE(floor);
    EXPECT_FALSE(bomb);
    EXPECT_LT(bystander.transform.Position().y, -1.0f);
}

TEST_F(PhysicsTest, AFallingBodyLandsOnceAndBothSidesLearnWhere) {
    auto& ground = SpawnObject("Ground");
    ground.transform.SetLocalScale(Vec3(5));
    ground.Add<MeshCollider>().mesh = Sheet();
    auto& groundSaw = ground.Add<Witness>();

    auto& stool = SpawnObject("Stool", {2, 3, 1});
    stool.Add<Rigidbody>().constraints = RigidbodyConstraints::FreezeRotation;
    // Two shapes on children make up one body, and the Leg reaches lowest: 1 + 0.5 = 1.5 below the
    // stool's origin.
    stool.AddChild("Seat").Add<BoxCollider>();
    stool.AddChild("Leg", {.position = {0, -1, 0}}).Add<SphereCollider>();
    auto& stoolSaw = stool.Add<Witness>();

    StepPhysics(25);
    // Half a second of free fall is 0.5 * 9.81 * 0.25 = 9.81 / 8. Moving in steps of 0.02
    // overshoots that by about 0.05, which the tolerance allows for.
    EXPECT_NEAR(stool.transform.Position().y, 3 - 9.81f / 8, 0.06f);
    game.Wait(4);
    EXPECT_THAT(stool.transform.Position(), IsNear(Vec3(2, 1.5f, 1), 0.02f));
    EXPECT_THAT(groundSaw.Take(), ElementsAre("hit Leg"));
    // The calls for the Leg arrive at the Witness beside the body. A single "hit" on each side
    // also shows that resting contact is not reported as a new one.
    EXPECT_THAT(stoolSaw.Take(), ElementsAre("hit Ground"));
    ASSERT_FALSE(groundSaw.points.empty());
    EXPECT_THAT(groundSaw.points[0].point, IsNear(Vec3(2, 0, 1), 0.15f));
    EXPECT_EQ(stoolSaw.points.at(0).point, groundSaw.points[0].point);

    // Without the Leg the body must wake and drop until the Seat, 0.5 below the origin, touches
    // the ground.
    stool.Find("Leg")->DestroyNow();
    game.Wait(2);
    EXPECT_NEAR(stool.transform.Position().y, 0.5f, 0.02f);
    EXPECT_THAT(groundSaw.Take(), ElementsAre("hit Seat"));
}

TEST_F(PhysicsTest, BodiesStackAndASleepingStackFallsWhenItsFloorMoves) {
    auto& floor = Floor();
    Body<BoxCollider>("Lower", {0, 0.5f, 0});
    auto& upper = Body<BoxCollider>("Upper", {0, 2, 0});
    auto& saw = upper.Add<Witness>();
    game.Wait(5);
    EXPECT_THAT(saw.Take(), ElementsAre("hit Lower"));
    EXPECT_NEAR(upper.transform.Position().y, 1.5f, 0.02f);

    // The floor has no body and is simply placed 1 lower. The resting boxes must notice and
    // follow, from 1.5 to 0.5 for the upper one.
    floor.transform.SetPosition({0, -1.5f, 0});
    game.Wait(2);
    EXPECT_NEAR(upper.transform.Position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, ABodyWalkedIntoAWallStopsThereWithoutBouncingBack) {
    Floor();
    SpawnObject("Wall", {3, 1, 0}).Add<BoxCollider>().size = {1, 2, 10};
    auto& walker = Body<CapsuleCollider>("Walker", {0, 1, 0});
    Rigidbody& body = *walker.Get<Rigidbody>();
    body.constraints = RigidbodyConstraints::FreezeRotation;
    for (int step = 0; step < 100; ++step) {
        // Each step asks for 0.1 beyond the place actually reached, 10 in all. The wall's face is
        // at 3 - 0.5 = 2.5, so a radius of 0.5 stops the walker at x = 2.
        body.MovePosition(walker.transform.Position() + Vec3(0.1f, 0, 0));
        StepPhysics();
        ASSERT_LT(walker.transform.Position().x, 2.03f);
    }
    game.Wait(1);
    EXPECT_THAT(walker.transform.Position(), IsNear(Vec3(2, 1, 0), 0.03f));
}

TEST_F(PhysicsTest, ConstraintsPauseAndTheKinematicFlagHoldABodyStill) {
    auto& ball = Body("Ball", {});
    Rigidbody& body = *ball.Get<Rigidbody>();
    body.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionZ |
                       RigidbodyConstraints::FreezeRotationX;
    body.velocity = Vec3(1);
    body.angularVelocity = {3, Pi / 2, 0};
    // One second at speed 1 moves the ball by 1 along x, the one free axis, and gravity is held
    // off by the frozen y. The spin of 3 about x is dropped, and Pi / 2 about y turns forward to
    // right.
    StepPhysics(50);
    EXPECT_THAT(ball.transform.Position(), IsNear(Axis::Right));
    EXPECT_THAT(ball.transform.Forward(), IsNear(Axis::Right, 0.01f));

    body.constraints = RigidbodyConstraints::None;
    // With the constraints gone, first the kinematic flag and then a time scale of 0 must keep
    // gravity from moving the ball.
    body.isKinematic = true;
    StepPhysics(10);
    body.isKinematic = false;
    Time::SetScale(0);
    StepPhysics(10);
    EXPECT_THAT(ball.transform.Position(), IsNear(Axis::Right));

    Time::SetScale(1);
    StepPhysics(25);
    EXPECT_LT(ball.transform.Position().y, -1.0f);
}

TEST_F(PhysicsTest, NothingIsAllocatedOnceWarmAndARestingBodyIsLeftAlone) {
    SpawnObject("Container").Add<MeshCollider>().mesh = Sheet();
    auto& effector = Body("Effector", {0, 0.3f, 0}, true);
    effector.Get<Collider>()->isTrigger = true;
    Floor();
    auto& crate = Body<BoxCollider>("Crate", {5, 0.5f, 0});
    game.Wait(4);

    // Taken before both slides, so a resting crate whose transform is written even once would
    // show.
    const std::uint32_t version = crate.transform.Version();
    const auto slide = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            effector.transform.SetLocalPosition({0.005f * static_cast<float>(frame), 0.3f, 0});
            HeightAt(0);
            game.Step();
        }
    };
    // The first slide lets buffers grow and the second, with the same motion and rays, is counted.
    slide();
    EXPECT_EQ(AllocationsDuring(slide), 0U);
    EXPECT_EQ(crate.transform.Version(), version);
}

}  // namespace
}  // namespace Testing
