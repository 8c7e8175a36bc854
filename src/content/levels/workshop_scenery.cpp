/*
 * Builds the backdrop of the workshop under one parent: a wall with a row of lit arches, a tiled
 * floor and two shelves of paint pots. The wall is painted band by band and layer by layer into
 * one picture, which is hung only when it is complete. The shelves are separate solid models, set
 * midway between arches.
 */
#include "content/levels/scenery.h"
#include "content/levels/setting.h"
#include "content/models/model.h"
#include "content/models/paint_pot.h"

namespace Content {
namespace {

using namespace Setting;

constexpr float BayWidth = 9.6f;  ///< From one arch to the next.
constexpr float SkirtingTop = -0.52f;

/// A round-headed doorway, from its left foot to its right.
Contour Arch(float x, float radius) {
    // Runs from 180 degrees over the top to 0, so the head goes from left to right like the feet
    // added around it. 32 steps give 33 points, and the feet make 35.
    Contour arch = Arc({x, 1.48f}, radius, 180.0f, 0.0f, 32);
    arch.insert(arch.begin(), {x - radius, SkirtingTop});
    arch.emplace_back(x + radius, SkirtingTop);
    return arch;
}

// The bands meet without overlapping, as one layer requires. The wall is cut at Shoulder because
// colours are asked only at corners: one tall band would stretch the fade up to Top.
void AddWall(SceneObject& parent) {
    constexpr float Shoulder = 5.0f;
    const Shading paint = Gradient(SkirtingTop, Color::Hex(0xD5EAFF), Shoulder, Palette::Sky);
    const Shading glow = Gradient(SkirtingTop, Color::Hex(0xD6EAFF), 4.0f, Color::Hex(0xCBE2FF));
    const Shading light = Gradient(SkirtingTop, Color::Hex(0xD7EBFF), 1.48f, Color::Hex(0xF4FAFF));

    FlatPicture wall;
    wall.Fill(Band(SkirtingTop, Shoulder), paint)
        .Fill(Band(Shoulder, Top), paint)
        .Fill(Band(FloorY, SkirtingTop - 0.08f), Color::Hex(0xB0C3F6))
        .Fill(Band(SkirtingTop - 0.08f, SkirtingTop), Color::Hex(0xC3DAFF));
    // The wide glow goes down first and the narrower light covers its middle, so a rim 2.55 - 2.26
    // = 0.29 wide stays visible.
    for (const auto& [radius, shading] : {std::pair(2.55f, glow), {2.26f, light}}) {
        wall.NextLayer();
        for (int bay = -2; bay <= 1; ++bay) {
            // The head and the legs apart, so that the light can fade down the legs alone.
            const Contour arch = Arch(bay * BayWidth, radius);
            wall.Fill({arch.begin() + 1, arch.end() - 1}, shading)
                .Fill({arch.front(), arch[1], arch[arch.size() - 2], arch.back()}, shading);
        }
    }
    wall.Hang(parent, "Wall", WallZ);
}

/// Between the arches, where only a wide screen sees it.
void AddShelf(SceneObject& parent, Vec2 place, std::initializer_list<Color> paints) {
    // The board is 0.9 deep, so moving it 0.45 forward puts its back against the wall.
    auto& shelf = parent.AddChild("Shelf", {.position = {place, WallZ - 0.45f}});
    const auto board = SharedMesh("Shelf", [] { return RoundedBox({2.7f, 0.14f, 0.9f}, 0.06f, 1); });
    AddModel(shelf, "Board", board, MatteMaterial(Palette::PaleWood), {.position = {0.0f, -0.07f, 0.0f}});
    // Three pots stand at -0.85, 0 and 0.85. A fourth would be at 1.7, past the board's end at
    // 1.35.
    float x = -0.85f;
    for (const Color paint : paints) {
        AddPaintPot(shelf, paint, {.position = {x, 0.0f, 0.0f}, .scale = Vec3(0.7f)});
        x += 0.85f;
    }
}

}  // namespace

void BuildWorkshopScenery(SceneObject& parent) {
    AddWall(parent);
    AddTiledFloor(parent, Color::Hex(0xFFF1DF), Color::Hex(0xFFE8D0));
    AddShelf(parent, {-BayWidth / 2.0f, 2.1f}, {Palette::Blue, Palette::Gold, Palette::Red});
    AddShelf(parent, {BayWidth / 2.0f, 2.1f}, {Palette::Green, Palette::Orange, Palette::Cyan});
}

}  // namespace Content
