/*
 * Exercises meshes, materials and the camera through the calls a game makes, and compares the
 * results with numbers worked out by hand. The mesh tests begin with one square of four vertices
 * and two triangles, rewrite it in place, break its lists or copy it through a component. The
 * camera test needs no frame: it changes the screen size on the game's App and asks the camera
 * straight away.
 */
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "support/allocation_counter.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using GraphicsTest = GameTest;

/// A unit square that faces up, with u along x.
MeshData Square() {
    // The order of the corners decides which way the square faces. For the first triangle the
    // edges (0,0,1) and (1,0,1) have the cross product (0,1,0), which is up.
    return {.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}},
            .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
            .triangles = {0, 1, 2, 0, 2, 3}};
}

TEST_F(GraphicsTest, AMeshFollowsItsMovedVerticesWithoutAllocating) {
    Mesh mesh(Square());
    EXPECT_THAT(mesh.Normals()[0], IsNear(Axis::Up));
    // The tangents are computed once before the count, because the same call must then allocate
    // nothing.
    mesh.RecalculateTangents();
    const std::uint32_t version = mesh.Version();
    // Stood up facing -x, and so small that a careless normalisation would give up.
    const std::vector<Vec3> upright{{0, 0, 0}, {0, 0, 0.001f}, {0, 0.002f, 0.001f}, {0, 0.002f, 0}};

    const std::size_t allocations = AllocationsDuring([&] {
        mesh.SetVertices(upright);
        mesh.RecalculateBounds();
        // The edges' cross product is just 0.001 * 0.002 = 2e-6 long, and points along -x.
        mesh.RecalculateNormals();
        mesh.RecalculateTangents();
    });
    EXPECT_EQ(allocations, 0U);

    EXPECT_NE(mesh.Version(), version);
    EXPECT_THAT(mesh.Normals()[2], IsNear(-Axis::Right));
    // Vertex 3 differs from vertex 0 by u = 1, and now lies above it, so u runs upwards.
    EXPECT_THAT(Vec3(mesh.Tangents()[2]), IsNear(Axis::Up));
    // Extents are half sizes: 0.002 / 2 and 0.001 / 2. The tolerance has to be well below these.
    EXPECT_THAT(mesh.LocalBounds().extents, IsNear(Vec3(0.0f, 0.001f, 0.0005f), 1e-6f));
}

TEST_F(GraphicsTest, AMeshRefusesListsThatWouldBeReadPastTheirEnd) {
    MeshData strayIndex = Square();
    // Four vertices have the indices 0 to 3, so 4 is the first one past the end.
    strayIndex.triangles.back() = 4;
    EXPECT_THROW(Mesh{strayIndex}, std::invalid_argument);
    MeshData shortList = Square();
    shortList.uvs.pop_back();
    EXPECT_THROW(Mesh{shortList}, std::invalid_argument);
    // New vertices must match the count the mesh was built with, here 4 and not 5.
    EXPECT_THROW(Mesh(Square()).SetVertices(std::vector<Vec3>(5)), std::invalid_argument);
}

TEST_F(GraphicsTest, OwnCopiesLeaveWhatIsSharedAloneAndAreMadeOnce) {
    const auto sharedMesh = std::make_shared<Mesh>(Square());
    const auto filter = Spawn<MeshFilter>([&](MeshFilter& each) { each.SetSharedMesh(sharedMesh); });
    const Ref<Mesh> ownMesh = filter->OwnMesh();
    // A second request must hand out the same copy, so the change shows through the reference
    // taken before.
    filter->OwnMesh().SetVertices(std::vector(4, Vec3(7.0f)));
    EXPECT_EQ(ownMesh->Vertices()[0], Vec3(7.0f));
    EXPECT_EQ(sharedMesh->Vertices()[0], Vec3(0.0f));

    const auto sharedMaterial = std::make_shared<Material>();
    const auto renderer = Spawn<MeshRenderer>([&](MeshRenderer& each) { each.SetMaterial(sharedMaterial); });
    const Ref<Material> ownMaterial = renderer->OwnMaterial();
    // Handing a renderer its own materials must not make it copy them again; the colour set next
    // still has to reach ownMaterial.
    renderer->SetMaterials(renderer->OwnMaterials());
    renderer->OwnMaterial().SetMainColor(Color::Hex(0xFF0000));
    EXPECT_EQ(ownMaterial->GetColor("_BaseColor"), Color::Hex(0xFF0000));
    EXPECT_EQ(sharedMaterial->MainColor(), Color::White());

    // Destroy waits for the end of the frame, hence the step. The renderer's own copy goes with
    // it.
    renderer->Owner().Destroy();
    game.Step();
    EXPECT_FALSE(ownMaterial);
}

TEST_F(GraphicsTest, ScreenAndWorldAgreeAndANarrowScreenLosesNothingAtTheSides) {
    const auto camera = Spawn<Camera>([](Camera& each) { each.fieldOfView = 90.0f; });
    camera->GetTransform().SetPosition({3.0f, 2.0f, 1.0f});
    camera->GetTransform().SetRotation(Euler({30.0f, 50.0f, 0.0f}));
    struct Case {
        Vec2i screen;
        Vec3 topRight;  ///< In the camera's space, at a distance of 16.
    };
    // At 90 degrees the view is as high as it is far on each side, 16 here, and 16 * 540 / 960 = 9
    // wide. A narrower screen keeps that 9 and grows in height instead, 9 * 2100 / 900 = 21; a
    // wider one keeps the height and gets 16 * 1800 / 900 = 32.
    for (const auto& [screen, topRight] : {Case{{540, 960}, {9.0f, 16.0f, 16.0f}},
                                           {{900, 2100}, {9.0f, 21.0f, 16.0f}},
                                           {{1800, 900}, {32.0f, 16.0f, 16.0f}}}) {
        SCOPED_TRACE(screen.x);
        game.App().Surroundings().screenSize = screen;
        const Transform& eye = camera->GetTransform();
        const Vec3 corner = eye.TransformPoint(topRight);
        EXPECT_THAT(camera->WorldToScreenPoint(corner), IsNear(Vec3(screen, 16.0f), 0.01f));
        // The ray is measured along its own length, not by depth: sqrt(81 + 256 + 256), about
        // 24.4, in the first case.
        EXPECT_THAT(camera->ScreenPointToRay(screen).PointAt(glm::length(topRight)), IsNear(corner));

        // Scales the corner to put a tiny box just inside an edge, just outside it or behind the
        // eye.
        const auto sees = [&](Vec3 stretch) {
            return camera->IsInView({eye.TransformPoint(topRight * stretch), Vec3(0.01f)});
        };
        EXPECT_TRUE(sees({0.98f, 0.98f, 1.0f}));
        EXPECT_FALSE(sees({1.02f, 0.0f, 1.0f}));
        EXPECT_FALSE(sees({0.0f, 1.02f, 1.0f}));
        EXPECT_FALSE(sees({0.0f, 0.0f, -1.0f}));
    }
}

}  // namespace
}  // namespace Testing
