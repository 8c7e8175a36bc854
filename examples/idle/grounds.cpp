#include "examples/idle/grounds.h"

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
            const Vec3 place = (Vec3(column, 0, row) - Vec3(Columns - 1, 0, Rows - 1) / 2.0f) * TileSize;
            const Color color = Color::Hex((row + column) % 2 == 0 ? 0xFFF1DF : 0xFFE8D0);
            tiles.Add(Plane(Vec2(TileSize)), color, {.position = place});
        }
    }
    return tiles.Build();
}

/// `outwards` is along x or z.
void AddRail(SceneObject& root, Vec3 outwards) {
    const Vec3 across = glm::abs(outwards);
    const Vec3 edge = outwards * Vec3(Width, 0.0f, Depth) / 2.0f;
    const Vec3 along = Vec3(across.z * Width, 0.0f, across.x * Depth);
    AddModel(root, "Rail", RoundedBox(along + Vec3(0.5f, 1.1f, 0.5f), 0.2f), Palette::Rail,
             {.position = edge + Axis::Down * 0.2f});
    AddSolid(root, edge + outwards * 0.75f, along + Vec3(2.0f, 8.0f, 2.0f));
}

}  // namespace

void BuildGrounds(SceneObject& root) {
    ShowMesh(root, SharedMesh("Idle/Tiles", Tiles), FlatMaterial());
    AddSolid(root, Axis::Down, {Width, 2.0f, Depth});
    for (const Vec3& outwards : {Axis::Right, -Axis::Right, Axis::Forward, -Axis::Forward})
        AddRail(root, outwards);
}

void BuildWall(SceneObject& root) {
    const Vec3 size(3.4f, 2.7f, 0.45f);
    const Vec3 center(0.0f, size.y / 2.0f, 0.0f);
    auto& body = AddModel(root, "WallBody", RoundedBox(size, 0.18f), Palette::Violet, {.position = center});
    AddBlobShadow(root, {0.0f, 0.01f, 0.0f}, {2.3f, 0.8f}, Palette::TableShadow);

    root.layer = FadingLayer;
    AddSolid(root, center, size);
    root.Add<OvridGame::Managers::Fader>().container = body.transform;
}

}  // namespace Examples
