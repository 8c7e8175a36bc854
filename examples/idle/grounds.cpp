/*
 * Builds the yard's scenery: a tiled floor with a rail on each side, and a brick wall that can
 * fade. What is seen and what is solid are made separately, each mesh being matched by plain
 * boxes. The floor's size follows from the tile counts, and the rails are placed from that size,
 * so a change to the counts moves everything together.
 */
#include "examples/idle/grounds.h"

#include <algorithm>

#include "content/models/model.h"
#include "platform/physics/box_collider.h"
#include "services/fader.h"

namespace Examples {
namespace {

constexpr int Columns = 7;
constexpr int Rows = 10;
constexpr float TileSize = 1.4f;
constexpr float Width = Columns * TileSize;
constexpr float Depth = Rows * TileSize;

void AddSolid(SceneObject& object, Vec3 center, Vec3 size) {
    auto& box = object.Add<BoxCollider>();
    box.center = center;
    box.size = size;
}

MeshData Tiles() {
    MeshBuilder tiles;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            // Taking off half the span centres the floor on the origin: columns 0 to 6 lie at x
            // -4.2 to 4.2.
            const Vec3 place = (Vec3(column, 0, row) - Vec3(Columns - 1, 0, Rows - 1) / 2.0f) * TileSize;
            const Color color = Color::Hex((row + column) % 2 == 0 ? 0xFFF1DF : 0xFFE8D0);
            tiles.Add(Plane(Vec2(TileSize)), color, {.position = place});
        }
    }
    return tiles.Build();
}

/// Stands on the origin. Every second course begins and ends with half a brick.
MeshData Bricks(Vec3 size) {
    constexpr int courses = 4;
    constexpr int halvesInACourse = 6;
    // The size of half a brick, the unit in which the courses are laid out below.
    const Vec3 half = size / Vec3(halvesInACourse, courses, 1);
    MeshBuilder wall;
    for (int course = 0; course < courses; ++course) {
        // Odd courses start at -1, and clipping to the wall leaves the halves 0 to 1 and 5 to 6 at
        // the ends, with two whole bricks between. Even courses hold three whole ones.
        for (int start = -(course % 2); start < halvesInACourse; start += 2) {
            const int from = std::max(start, 0);
            const int to = std::min(start + 2, halvesInACourse);
            // The middle of the brick in half bricks from the wall's centre: from 0 to 2 gives (2
            // - 6) / 2 = -2. Upwards it is the course plus a half, so the lowest course rests on y
            // 0.
            const Vec3 place = half * Vec3(from + to - halvesInACourse, 2 * course + 1, 0) / 2.0f;
            const Color color = (start + course) % 3 == 0 ? Palette::Rail : Palette::Violet;
            wall.Add(RoundedBox(half * Vec3(to - from, 1, 1), 0.1f, 1), color, {.position = place});
        }
    }
    return wall.Build();
}

/// `outwards` is along x or z.
void AddRail(SceneObject& root, Vec3 outwards) {
    // For the rail towards +x, `edge` is (4.9, 0, 0) and `along` is (0, 0, 14): the rail runs
    // across the direction it faces.
    const Vec3 across = glm::abs(outwards);
    const Vec3 edge = outwards * Vec3(Width, 0.0f, Depth) / 2.0f;
    const Vec3 along = Vec3(across.z * Width, 0.0f, across.x * Depth);
    AddModel(root, "Rail", RoundedBox(along + Vec3(0.5f, 1.1f, 0.5f), 0.2f), Palette::Rail,
             {.position = edge + Axis::Down * 0.2f});
    // The box is 2 thick and set 0.75 out, so its inner face is 0.25 inside the floor's edge,
    // level with that of the rail. It is far taller than the rail, and so cannot be stepped over.
    AddSolid(root, edge + outwards * 0.75f, along + Vec3(2.0f, 8.0f, 2.0f));
}

}  // namespace

void BuildGrounds(SceneObject& root) {
    ShowMesh(root, SharedMesh("Idle/Tiles", Tiles), FlatMaterial());
    // Two high and centred one below the origin, which puts its top at y 0.
    AddSolid(root, Axis::Down, {Width, 2.0f, Depth});
    for (const Vec3& outwards : {Axis::Right, -Axis::Right, Axis::Forward, -Axis::Forward})
        AddRail(root, outwards);
}

void BuildWall(SceneObject& root) {
    const Vec3 size(3.4f, 2.7f, 0.45f);
    auto& body = AddModel(root, "WallBody", Bricks(size));
    AddBlobShadow(root, {0.0f, 0.01f, 0.0f}, {2.3f, 0.8f}, Palette::TableShadow);

    root.layer = FadingLayer;
    // Raised by half its height, because the bricks stand on the origin while a box is placed by
    // its centre.
    AddSolid(root, Axis::Up * (size.y / 2.0f), size);
    // Only the body is given to the fader; the shadow hangs on the root, outside it.
    root.Add<OvridGame::Managers::Fader>().container = body.transform;
}

}  // namespace Examples
