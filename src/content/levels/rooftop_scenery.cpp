/*
 * Paints a flat city view, with sky, two rows of houses and bunting, then puts a parapet with
 * shrubs in front of it and lays a tiled floor. The view is painted from far to near, so the order
 * of the calls matters. Houses, strings and shrubs come from fixed tables and formulas, which
 * makes the scene the same each time it is built.
 */
#include <array>

#include "content/levels/scenery.h"
#include "content/levels/setting.h"
#include "content/models/model.h"

namespace Content {
namespace {

using namespace Setting;

struct House {
    float width;
    float height;
    float gable;  ///< 0 for a flat roof.
};

constexpr std::array<House, 7> Street{{{0.9f, 1.0f, 0.0f},
                                       {0.7f, 0.55f, 0.3f},
                                       {1.1f, 0.75f, 0.0f},
                                       {0.6f, 1.2f, 0.4f},
                                       {1.0f, 0.5f, 0.35f},
                                       {0.8f, 0.9f, 0.0f},
                                       {0.7f, 0.65f, 0.0f}}};

void PaintWindows(FlatPicture& picture, Vec2 low, Vec2 high) {
    const Vec2 pane(0.06f, 0.08f);
    // Rows are counted down from the eaves in steps of 0.3, and the tested height is exactly the
    // lower edge of the row's panes, so none reaches below low.y. From 0.5 down to -0.2 this gives
    // two rows, centred at 0.28 and -0.02.
    for (int floor = 1; high.y - 0.3f * floor > low.y; ++floor) {
        for (const float share : {0.3f, 0.7f}) {
            const Vec2 center(Lerp(low.x, high.x, share), high.y + 0.08f - 0.3f * floor);
            picture.Fill(Rectangle(center - pane, center + pane), Color::Hex(0xFFF6D8));
        }
    }
}

/// The houses are lower in the middle, to leave the sky clear behind the falling drops.
void PaintSkyline(FlatPicture& picture, std::size_t firstHouse, float rise, Color color, bool isLit) {
    // Kept so that the windows can go on a layer of their own once all the walls are painted. Its
    // size also picks the next house from the table.
    std::vector<std::pair<Vec2, Vec2>> fronts;
    for (float x = Left; x < Right - 0.5f;) {
        const House& house = Street[(firstHouse + fronts.size()) % Street.size()];
        const float middle = x + house.width / 2.0f;
        // At a distance of 2 from the middle the factor is 0.725, so a house of height 1 with a
        // rise of 1.15 has its eaves at about 0.83.
        const float eaves =
            house.height * rise * Lerp(0.45f, 1.0f, InverseLerp(1.0f, 3.0f, std::abs(middle)));
        // These references point into the vector and hold only until the next house is added,
        // which may move its storage.
        const auto& [low, high] = fronts.emplace_back(Vec2(x, FloorY), Vec2(x + house.width, eaves));
        // The third corner is the ridge; with a gable of 0 it lies on the line of the eaves and
        // the roof is flat.
        picture.Fill({low, {low.x, high.y}, {middle, high.y + house.gable}, high, {high.x, low.y}}, color);
        x = high.x;
    }
    picture.NextLayer();
    if (!isLit) return;
    // Windows stop at -0.2, a little below the top of the parapet that stands in front at -0.1.
    for (const auto& [low, high] : fronts) PaintWindows(picture, {low.x, -0.2f}, high);
    picture.NextLayer();
}

/// Strings of pennants that sag from pole to pole, high above the works.
void PaintBunting(FlatPicture& picture) {
    constexpr float Span = 6.4f;
    constexpr int Pennants = 12;
    constexpr std::array Colors{Color::Hex(0xFFFFFF), Color::Hex(0xFFB3C7), Color::Hex(0xFFE9A3),
                                Color::Hex(0xA9E6E0)};
    // The start at -0.5 spans is left out, so no string hangs between x -3.2 and 3.2.
    for (const float start : {-3.5f * Span, -2.5f * Span, -1.5f * Span, 0.5f * Span, 1.5f * Span}) {
        const auto onString = [&](float pennant) {
            const float t = pennant / Pennants;
            // A parabola: both ends are at 3.5 and the middle sags to 2.85.
            return Vec2(start + t * Span, 3.5f - 2.6f * t * (1.0f - t));
        };
        for (int i = 0; i < Pennants; ++i) {
            const Vec2 cord(0.0f, 0.03f);
            const Vec2 from = onString(i), to = onString(i + 1.0f);
            picture.Fill({from, from + cord, to + cord, to}, Palette::White)
                .Fill({Lerp(from, to, 0.12f), Lerp(from, to, 0.88f), (from + to) / 2.0f - Vec2(0.0f, 0.45f)},
                      Colors[i % Colors.size()]);
        }
        for (const float x : {start, start + Span}) {
            picture.Fill(Rectangle({x - 0.04f, FloorY}, {x + 0.04f, 3.6f}), Palette::White);
        }
    }
}

MeshData PottedShrub() {
    const Color leaves = Color::Hex(0x8FDDB0);
    // The side spheres reach down to 0.34 and 0.36, below the pot's top at 0.42, so leaves and pot
    // meet without a gap.
    return MeshBuilder()
        .Add(Lathe({{0.2f, 0.0f}, {0.27f, 0.3f}, {0.31f, 0.3f}, {0.31f, 0.42f}, {0.0f, 0.42f}}, 14),
             Color::Hex(0xFFAE94))
        .Add(Sphere(0.3f, 12), leaves, {.position = {0.0f, 0.78f, 0.0f}})
        .Add(Sphere(0.22f, 10), leaves, {.position = {-0.2f, 0.56f, -0.05f}})
        .Add(Sphere(0.22f, 10), leaves, {.position = {0.2f, 0.58f, -0.05f}})
        .Build();
}

void AddParapet(SceneObject& parent) {
    constexpr float Height = -0.1f;
    FlatPicture bricks;
    bricks.Fill(Band(FloorY, Height), Gradient(FloorY, Color::Hex(0xF2BDB6), Height, Color::Hex(0xFAD0C4)));
    bricks.Hang(parent, "Parapet", WallZ - 0.55f);
    // The coping is 0.7 deep around z 3.1, so its front edge, at 2.75, juts out 0.1 before the
    // bricks at 2.85.
    AddModel(parent, "Coping", std::make_shared<Mesh>(RoundedBox({Right - Left, 0.14f, 0.7f}, 0.06f, 1)),
             MatteMaterial(Color::Hex(0xFFF8F2)),
             {.position = {(Left + Right) / 2.0f, Height, WallZ - 0.3f}});
    for (const float x : {-11.0f, -7.6f, -4.6f, -2.7f, 2.7f, 5.2f, 8.0f, 12.0f}) {
        // The extra 0.07 is half the coping's thickness, which stands the shrub on its upper face.
        AddModel(parent, "Shrub", SharedMesh("PottedShrub", PottedShrub), MatteMaterial(),
                 {.position = {x, Height + 0.07f, WallZ - 0.35f}});
    }
}

}  // namespace

void BuildRooftopScenery(SceneObject& parent) {
    FlatPicture view;
    PaintSky(view, FloorY, Color::Hex(0xFFE3D0), Color::Hex(0xC9C6FF), Color::Hex(0xFFF9EC));
    // A different first house and rise make two unlike rows out of one table.
    PaintSkyline(view, 0, 1.9f, Color::Hex(0xE6D2F2), false);
    PaintSkyline(view, 3, 1.15f, Color::Hex(0xCBBDF2), true);
    PaintBunting(view);
    view.Hang(parent, "City", WallZ);

    AddParapet(parent);
    AddTiledFloor(parent, Color::Hex(0xFFE6DC), Color::Hex(0xFFD9CC));
}

}  // namespace Content
