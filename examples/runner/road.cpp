/*
 * Generates the scenery of the runner example: a banded road with a chequered finish, kerbs, a
 * balloon arch and clouds. The mesh functions work purely from the road's constants, and BuildRoad
 * turns their results into models under one "Road" object. Nothing here gets a collider, so the
 * scenery takes no part in hits. AddGantry is shared with the hazards, which hang a pendulum from
 * it.
 */
#include "examples/runner/road.h"

#include <cmath>

#include "content/models/model.h"

namespace Examples {
namespace {

constexpr float StartZ = -14.0f;
constexpr float Length = RoadEndZ - StartZ;
// The line on which kerbs and gantry posts stand. At 2.95 a kerb 0.4 wide begins at 2.75, so it
// overlaps the road's edge at 2.8 and leaves no gap.
constexpr float EdgeX = RoadWidth / 2.0f + 0.15f;

/// `columns` by `rows` tiles in two colours, the nearest row starting at `z`.
void AddChecks(MeshBuilder& mesh, float z, Vec2i count, float rowDepth, Color even, Color odd) {
    const Vec2 tile{RoadWidth / static_cast<float>(count.x), rowDepth};
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // Adding a half gives the middle of the tile, counted from the road's left edge. For
            // the finish's first tile that is x 0.35, which becomes -2.45 once the road is
            // centred.
            const Vec2 center = tile * (Vec2(column, row) + 0.5f);
            mesh.Add(Plane(tile), (row + column) % 2 == 0 ? even : odd,
                     {.position = {center.x - RoadWidth / 2.0f, 0.0f, z + center.y}});
        }
    }
}

MeshData Surface() {
    constexpr float Band = 2.0f;
    // One column as wide as the road makes plain bands. The cast drops a remainder, so each
    // stretch must be a multiple of 2 or a gap opens at its end: 110 gives 55 bands before the
    // finish, and 12 gives 6 after it.
    const auto bands = [](float length) { return Vec2i(1, static_cast<int>(length / Band)); };
    MeshBuilder mesh;
    AddChecks(mesh, StartZ, bands(FinishZ - StartZ), Band, Palette::Wood, Palette::PaleWood);
    // Three rows of a third of a band fill exactly the 2 units that the next call skips.
    AddChecks(mesh, FinishZ, {8, 3}, Band / 3.0f, Palette::White, Palette::Ink);
    AddChecks(mesh, FinishZ + Band, bands(RoadEndZ - FinishZ - Band), Band, Palette::Wood, Palette::PaleWood);
    return mesh.Build();
}

MeshData Kerbs() {
    MeshBuilder mesh;
    for (const float x : {-EdgeX, EdgeX}) {
        mesh.Add(RoundedBox({0.4f, 0.7f, Length}, 0.16f), Palette::Violet,
                 {.position = {x, -0.1f, StartZ + Length / 2.0f}});
    }
    mesh.Add(RoundedBox({2.0f * EdgeX, 0.7f, 0.4f}, 0.16f), Palette::Violet,
             {.position = {0.0f, -0.1f, RoadEndZ}});
    return mesh.Build();
}

MeshData Cloud() {
    MeshBuilder mesh;
    mesh.Add(Sphere(1.3f));
    mesh.Add(Sphere(0.95f, 12), Palette::White, {.position = {-1.35f, -0.25f, -0.1f}});
    mesh.Add(Sphere(0.85f, 12), Palette::White, {.position = {1.3f, -0.3f, -0.2f}});
    return mesh.Build();
}

MeshData Gantry(float height) {
    const std::vector<Vec2> outline =
        RoundCorners({{-EdgeX, 0.0f}, {-EdgeX, height}, {EdgeX, height}, {EdgeX, 0.0f}}, 0.9f, 5);
    std::vector<Vec3> path;
    path.reserve(outline.size());
    for (const Vec2& point : outline) path.emplace_back(point, 0.0f);

    MeshBuilder mesh;
    mesh.Add(Tube(path, 0.16f, 10), Palette::Steel);
    for (const float x : {-EdgeX, EdgeX}) {
        mesh.Add(Cylinder(0.32f, 0.9f, 0.1f), Palette::Piston, {.position = {x, -0.3f, 0.0f}});
    }
    return mesh.Build();
}

MeshData Balloons() {
    constexpr Color Colors[] = {Palette::Red,  Palette::Orange, Palette::Gold,  Palette::Green,
                                Palette::Cyan, Palette::Blue,   Palette::Violet};
    MeshBuilder mesh;
    // Seven balloons at steps of 0.75 run from -2.25 to 2.25 and so are centred. Another number of
    // colours needs another start. A radius of 0.42 is more than half a step, so neighbours touch
    // without gaps.
    for (float x = -2.25f; const Color color : Colors) {
        mesh.Add(Sphere(0.42f), color, {.position = {x, 0.0f, 0.0f}});
        x += 0.75f;
    }
    return mesh.Build();
}

}  // namespace

void BuildRoad(SceneObject& parent) {
    auto& road = parent.AddChild("Road");
    AddModel(road, "Surface", SharedMesh("RoadSurface", Surface), FlatMaterial());
    AddModel(road, "Kerbs", SharedMesh("RoadKerbs", Kerbs), MatteMaterial());

    constexpr float ArchHeight = 4.0f;
    AddGantry(road, {0.0f, 0.0f, FinishZ + 1.0f}, ArchHeight);
    AddModel(road, "Balloons", Balloons(), Palette::White, {.position = {0.0f, ArchHeight, FinishZ + 1.0f}});

    const auto cloudMaterial = MatteMaterial();
    for (int i = 0; i < 26; ++i) {
        const auto n = static_cast<float>(i);
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        // Sines of the index scatter the clouds without random numbers, so each build gives the
        // same sky. The distance stays between 6.5 and 19.5, clear of the road's middle, and the
        // size between 1.0 and 1.6. The first cloud has a sine of 0 and lands at x -13 with size
        // 1.3.
        const float outwards = 13.0f + 6.5f * std::sin(n * 2.4f);
        const float size = 1.3f + 0.3f * std::sin(n * 1.7f);
        AddModel(
            road, "Cloud", SharedMesh("Cloud", Cloud), cloudMaterial,
            {.position = {side * outwards, -6.0f, 10.0f + 5.5f * n}, .scale = size * Vec3(1.0f, 0.8f, 1.0f)});
    }
}

void AddGantry(SceneObject& parent, Vec3 position, float height) {
    // The mesh is built anew for each call and not shared by name, because its shape depends on
    // the height: 4.0 for the arch, 4.4 for the pendulum.
    AddModel(parent, "Gantry", Gantry(height), Palette::White, {.position = position});
}

}  // namespace Examples
