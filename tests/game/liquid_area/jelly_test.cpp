/*
 * Checks how a jelly mesh is pressed, springs back and is relit, and how an effector keeps its
 * list of the jellies touching it. The first fixture uses a single triangle with round numbers, so
 * velocities and positions can be worked out by hand. The trigger fixture sends enter and exit
 * events directly, without moving anything. The last test injects paint in the running game to see
 * the effector and a jelly work together with the shipped tuning.
 */
#include "game/liquid_area/effector_object.h"
#include "game/liquid_area/jelly_fier.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/mesh_filter.h"
#include "platform/physics/collider.h"
#include "platform/physics/sphere_collider.h"
#include "support/allocation_counter.h"
#include "support/liquid_area_fixture.h"

namespace Testing {
namespace {

using Mixora::JellyFier;

// Compares the drawn mesh with the rest shape, vertex by vertex, and gives 0 when there are no
// vertices. The mesh must have at least as many vertices as initialVertices.
float WidestBulge(const JellyFier& jelly) {
    float widest = 0.0f;
    for (std::size_t i = 0; i < jelly.initialVertices.size(); ++i) {
        widest = std::max(widest, glm::distance(jelly.mesh->Vertices()[i], jelly.initialVertices[i]));
    }
    return widest;
}

class JellyTest : public GameTest {
protected:
    // The members below are already built when this runs, so each test begins with a jelly that
    // has been through one frame of 0.1 s.
    void SetUp() override { game.Step(1, 0.1f); }

    // Its u runs from the first vertex to the second.
    std::shared_ptr<Mesh> triangle =
        std::make_shared<Mesh>(MeshData{.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}},
                                        .uvs = {{0, 0}, {1, 0}, {0, 1}},
                                        .triangles = {0, 1, 2}});
    Ref<JellyFier> jelly = Spawn<JellyFier>([&](JellyFier& added) {
        // Placed away from the origin, so that mixing up world points and the mesh's local
        // vertices changes the results.
        added.GetTransform().SetLocalPosition({10, 0, 0});
        added.Owner().Add<MeshFilter>().SetSharedMesh(triangle);
        added.bounceSpeed = 20.0f;
        added.stiffness = 2.0f;
        added.fallForce = 10.0f;
    });
};

TEST_F(JellyTest, PressureFallsOffWithDistanceAndTheSpringBringsTheMeshBack) {
    jelly->ApplyPressureToPoint({10, 0, 0}, 100.0f);
    // The values fit pressure / (1 + distance²) times the 0.1 s frame, directed away from the
    // point: 100 / 2 * 0.1 = 5 at distance 1 and 100 / 5 * 0.1 = 2 at distance 2. The vertex at
    // the point itself has no direction to go and stays still.
    EXPECT_THAT(jelly->vertexVelocities,
                testing::ElementsAre(IsNear(Vec3{}), IsNear(Vec3(5, 0, 0)), IsNear(Vec3(0, 2, 0))));

    game.Step(2, 0.1f);
    // The first frame damps 5 by 1 - 2 * 0.1 to 4 and moves the vertex 0.4. In the second the
    // spring takes 0.4 * 20 * 0.1 = 0.8, damping turns 3.2 into 2.56, and the offset becomes 0.4 +
    // 0.256 = 0.656.
    EXPECT_THAT(jelly->mesh->Vertices()[1], IsNear(Vec3(1.656f, 0, 0)));
    // The jelly deforms a mesh of its own, so others that share this one keep their shape.
    EXPECT_EQ(triangle->Vertices()[1], Vec3(1, 0, 0));

    game.Wait(15.0f);
    EXPECT_LT(WidestBulge(*jelly), 0.00001f);
    for (int frame = 0; frame < 3; ++frame) {
        const auto version = jelly->mesh->Version();
        game.Step();
        EXPECT_GT(jelly->mesh->Version(), version) << "The mesh is given its shape every frame";
    }
}

TEST_F(JellyTest, APressedMeshIsLitAndBoundedByWhereItsVerticesNowAre) {
    // From in front of the triangle, so that it turns as well as stretches.
    jelly->ApplyPressureToPoint({10, 0, 1}, 100.0f);
    game.Step(2, 0.1f);
    const std::span<const Vec3> vertices = jelly->mesh->Vertices();
    // All three vertices belong to the one triangle, so each normal has to equal the normal of its
    // plane.
    const Vec3 facing = glm::normalize(glm::cross(vertices[1] - vertices[0], vertices[2] - vertices[0]));
    ASSERT_LT(facing.z, 0.99f) << "The press has not turned the triangle";
    const std::span<const Vec3> normals = jelly->mesh->Normals();
    EXPECT_THAT(std::vector(normals.begin(), normals.end()), testing::Each(IsNear(facing)));

    // The u coordinate grows from vertex 0 to vertex 1, so the tangent must follow that edge after
    // it has moved.
    const Vec3 alongU = glm::normalize(vertices[1] - vertices[0]);
    ASSERT_EQ(jelly->mesh->Tangents().size(), 3U);
    for (const Vec4& tangent : jelly->mesh->Tangents()) {
        EXPECT_THAT(Vec3(tangent), IsNear(alongU));
        EXPECT_EQ(tangent.w, 1.0f);
    }

    Vec3 low = vertices[0];
    Vec3 high = vertices[0];
    for (const Vec3& vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    EXPECT_THAT(jelly->mesh->LocalBounds().center, IsNear((low + high) * 0.5f));
    EXPECT_THAT(jelly->mesh->LocalBounds().extents, IsNear((high - low) * 0.5f));
}

TEST_F(JellyTest, WithNeitherSpringNorDampingAPressedVertexDriftsOnForGood) {
    jelly->bounceSpeed = 0.0f;
    jelly->stiffness = 0.0f;
    // The first moves 5 units a second, the second too slowly for the eye to follow.
    for (const float pressure : {100.0f, 0.001f}) {
        SCOPED_TRACE(pressure);
        // Both the positions and the velocities are cleared, or the second pass would carry on
        // from the drift of the first.
        jelly->currentVertices = jelly->initialVertices;
        std::ranges::fill(jelly->vertexVelocities, Vec3{});
        jelly->ApplyPressureToPoint({10, 0, 0}, pressure);
        const float speed = jelly->vertexVelocities[1].x;

        const auto drift = [&] { return jelly->mesh->Vertices()[1].x - 1.0f; };
        game.Step(10, 0.1f);
        // Ten frames of 0.1 s make one second, so the drift equals the speed within 2%.
        EXPECT_NEAR(drift(), speed, speed * 0.02f);
        game.Step(590, 0.1f);
        // With 590 more frames a full minute has passed, and the margin is again 2% of the
        // distance: 60 * 0.02 = 1.2. At the lower pressure a frame adds only about 0.000005 units,
        // so skipping tiny movements would fail here.
        EXPECT_NEAR(drift(), speed * 60.0f, speed * 1.2f);
        EXPECT_EQ(jelly->mesh->Vertices()[0], Vec3(0, 0, 0));
    }
}

TEST_F(JellyTest, ACollisionPressesATenthFurtherFromTheWorldsOrigin) {
    const ContactPoint contact{.point = {10, 0, 0}};
    jelly->Owner().NotifyCollision({SpawnObject("Ball").Add<SphereCollider>(), {&contact, 1}});
    // The contact at x = 10 is moved out to 11, one unit from vertex 0. The fallForce of 10 then
    // gives 10 / 2 * 0.1 = 0.5, pointing back towards negative x.
    EXPECT_THAT(jelly->vertexVelocities[0], IsNear(Vec3(-0.5f, 0, 0)));
}

using EffectorTest = LiquidAreaTest;

/// Jellies of two colliders each, going in and out of an effector's trigger.
class EffectorTriggerTest : public GameTest {
protected:
    struct Piece {
        Ref<JellyFier> jelly;
        std::vector<Ref<Collider>> colliders;
    };

    Piece MakePiece() {
        Piece piece;
        piece.jelly = Spawn<JellyFier>([&](JellyFier& added) {
            added.Owner().Add<MeshFilter>().SetSharedMesh(triangle);
            // Both colliders sit on the jelly's own object, so events from either one lead to the
            // same jelly.
            for (int i = 0; i < 2; ++i) piece.colliders.emplace_back(added.Owner().Add<SphereCollider>());
        });
        return piece;
    }

    void Cross(TriggerPhase phase, const Piece& piece, int collider) {
        effector->Owner().NotifyTrigger(phase, *piece.colliders.at(collider));
    }

    // Must stay declared above the pieces, because members are initialised in order and MakePiece
    // reads it.
    std::shared_ptr<Mesh> triangle = std::make_shared<Mesh>(
        MeshData{.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}}, .triangles = {0, 1, 2}});
    Ref<LiquidArea::EffectorObject> effector = Spawn<LiquidArea::EffectorObject>();
    Piece a = MakePiece(), b = MakePiece(), c = MakePiece(), d = MakePiece();
};

TEST_F(EffectorTriggerTest, HoldsEachJellyOnceAndLetsItGoThroughAnyOfItsColliders) {
    using enum TriggerPhase;
    using testing::ElementsAre;
    const auto held = [&] { return effector->jellyFiers; };

    Cross(Enter, a, 0);
    Cross(Enter, b, 0);
    Cross(Enter, a, 1);
    Cross(Enter, c, 0);
    Cross(Enter, b, 1);
    // Five entries leave three jellies: the second colliders of a and b add nothing, and the order
    // is that of first entry.
    EXPECT_THAT(held(), ElementsAre(a.jelly, b.jelly, c.jelly));

    Cross(Exit, a, 0);
    EXPECT_THAT(held(), ElementsAre(b.jelly, c.jelly)) << "although its other collider is still inside";
    Cross(Exit, a, 1);
    // The jelly already left with its first collider, so the second exit finds nothing to remove.
    EXPECT_THAT(held(), ElementsAre(b.jelly, c.jelly));

    // A slot emptied by a reset or by a destroyed jelly is taken before the list grows.
    b.jelly->Owner().DestroyNow();
    Cross(Enter, d, 0);
    Cross(Enter, a, 0);
    // The jelly d takes the slot that b left, and a is added at the end because no empty slot
    // remains.
    EXPECT_THAT(held(), ElementsAre(d.jelly, c.jelly, a.jelly));
    // Only collider 0 of c has entered, yet an exit through collider 1 is enough to let c go.
    Cross(Exit, c, 1);
    EXPECT_THAT(held(), ElementsAre(d.jelly, a.jelly));

    effector->ResetJellyFiers();
    Cross(Enter, c, 0);
    // The reset empties both slots but keeps them, so c fills the first and the second stays null.
    EXPECT_THAT(held(), ElementsAre(c.jelly, nullptr));
}

TEST_F(EffectorTest, InjectingWobblesTheContainerInPlayWithoutAllocating) {
    PlayAtTheTable(100.0f, 150);
    TapAt(Controls::Shop);
    TapAt(Controls::GridEntry(1));
    TapAt(Controls::CloseSheet);
    // Gives the newly placed container time to come to rest, so that the bulge measured later
    // comes from the injection.
    game.Wait(20.0f);
    const Ref<JellyFier> jelly = FindOfType<JellyFier>();
    EXPECT_LT(WidestBulge(*jelly), 0.0001f);

    Dip();
    game.Wait(0.3f);
    EXPECT_GT(WidestBulge(*jelly), 0.01f);
    EXPECT_EQ(std::ranges::count(Shop().effectorObject->jellyFiers, jelly), 1);
    EXPECT_EQ(AllocationsDuring([&] { jelly->UpdateVertices(); }), 0U);

    game.Step(100, 0.1f);
    EXPECT_LT(WidestBulge(*jelly), 0.5f) << "The shipped tuning must stay stable in the longest frames";
}

}  // namespace
}  // namespace Testing
