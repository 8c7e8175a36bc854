/*
 * Paints a flat view of sky and sea at the wall and a flat stretch of sand on the ground, then
 * sets starfish and parasols on the sand. In both pictures each band of waves has a lower crest
 * than the one before and covers its foot, so the calls must keep their order. Boats and the
 * lighthouse are drawn relative to one point and can be moved by changing it.
 */
#include <cmath>

#include "content/levels/scenery.h"
#include "content/levels/setting.h"
#include "content/models/model.h"

namespace Content {
namespace {

using namespace Setting;

constexpr float Horizon = 0.75f;
constexpr Color Coral = Color::Hex(0xFF9A9A);

/// A band whose upper edge is a wave.
void PaintWaves(FlatPicture& picture, float low, float crest, float wavelength, const Shading& shading) {
    constexpr int StepsPerWave = 8;
    const float step = wavelength / StepsPerWave;
    const auto edge = [&](int i) {
        const float swell = std::sin(2.0f * Pi * i / StepsPerWave);
        // Eight steps make one wave; at a wavelength of 1.5 the top, at step 2, lies 0.0525 above
        // the crest line. Limiting x to Right cuts the last strip off at the picture's edge and
        // also ends the loop below.
        return Vec2(std::min(Left + i * step, Right), crest + 0.035f * wavelength * swell);
    };
    for (int i = 0; edge(i).x < Right; ++i) {
        picture.Fill({{edge(i).x, low}, edge(i), edge(i + 1), {edge(i + 1).x, low}}, shading);
    }
    picture.NextLayer();
}

Shading Plain(std::uint32_t rgb) {
    // The colour is captured by value because the shading is used after this function has
    // returned.
    return [rgb](Vec2) { return Color::Hex(rgb); };
}

void PaintBoat(FlatPicture& picture, Vec2 keel, float size) {
    // Shapes are in units of the boat's size, up from the keel: with a keel at 0.5 and size 0.65,
    // the tall sail's tip at 1.2 comes to y 1.28.
    const auto at = [&](float x, float y) { return keel + Vec2(x, y) * size; };
    picture.Fill({at(-0.5f, 0.2f), at(0.5f, 0.2f), at(0.32f, 0.0f), at(-0.32f, 0.0f)}, Coral)
        .Fill({at(0.02f, 0.26f), at(0.02f, 1.2f), at(0.5f, 0.26f)}, Palette::White)
        .Fill({at(-0.04f, 0.26f), at(-0.04f, 0.95f), at(-0.42f, 0.26f)}, Color::Hex(0xFFE9A3));
}

void PaintLighthouse(FlatPicture& picture, Vec2 shore) {
    const auto at = [&](float x, float y) { return shore + Vec2(x, y); };
    // The top of a storey uses the half width of the next one, so the sides run on without a step,
    // from 0.19 at the foot to 0.122 at the top of the fourth.
    const auto halfWidth = [](int storey) { return 0.19f - 0.017f * storey; };
    for (int storey = 0; storey < 4; ++storey) {
        const float low = 0.15f + 0.2f * storey;
        picture.Fill({at(-halfWidth(storey), low), at(-halfWidth(storey + 1), low + 0.2f),
                      at(halfWidth(storey + 1), low + 0.2f), at(halfWidth(storey), low)},
                     storey % 2 == 0 ? Palette::White : Coral);
    }
    // The lamp room starts at 0.95, where the fourth storey ends. The mound is the cap of a large
    // circle; its top at 0.22 covers the tower's foot at 0.15, so it needs a later layer.
    picture.Fill(Rectangle(at(-0.09f, 0.95f), at(0.09f, 1.1f)), Color::Hex(0xFFE9A3))
        .Fill({at(-0.16f, 1.1f), at(0.0f, 1.28f), at(0.16f, 1.1f)}, Coral)
        .NextLayer()
        .Fill(Arc(at(0.0f, -0.63f), 0.85f, 42.0f, 138.0f, 10), Color::Hex(0xA5E3BC));
}

void AddSea(SceneObject& parent) {
    FlatPicture view;
    PaintSky(view, Horizon, Color::Hex(0xE2F7FF), Color::Hex(0xA6DCFF), Color::Hex(0xFFFBE6));
    // The water can stop at 0, since the first band of waves, whose troughs stay above 0.16,
    // covers the view from there down.
    view.Fill(Band(0.0f, Horizon), Gradient(0.0f, Color::Hex(0x9ADFF0), Horizon, Color::Hex(0x8FD0F5)))
        .NextLayer();
    // The mound's flat foot comes to about y 0.14, just under those troughs, so the waves must be
    // painted after it to hide it.
    PaintLighthouse(view, {-2.45f, 0.2f});
    PaintBoat(view, {2.45f, 0.5f}, 0.65f);
    PaintBoat(view, {-7.5f, 0.45f}, 0.9f);
    PaintBoat(view, {8.6f, 0.55f}, 0.55f);
    view.NextLayer();
    PaintWaves(view, -0.4f, 0.2f, 1.1f, Plain(0xA9E8F0));
    PaintWaves(view, FloorY, -0.2f, 1.5f, Plain(0xC2F2F0));
    PaintWaves(view, FloorY, -0.58f, 1.9f, Plain(0xFFFFFF));
    view.Hang(parent, "Sea", WallZ);
}

void AddSand(SceneObject& parent) {
    FlatPicture sand;
    // The two bands meet at -1.4, where the conveyor's shade is at its full strength. The front
    // one goes on to -3, past the edge of the first ripple near -2.6, so no gap opens between
    // them.
    sand.Fill(Band(-1.4f, WallZ), UnderConveyor(Color::Hex(0xFFEFCC)))
        .Fill(Band(-3.0f, -1.4f), UnderConveyor(Color::Hex(0xFFEFCC)))
        .NextLayer();
    PaintWaves(sand, -4.0f, -2.6f, 3.1f, Plain(0xFFF4DA));
    PaintWaves(sand, -5.4f, -3.7f, 2.6f, Plain(0xFFEDC8));
    PaintWaves(sand, Front, -5.1f, 3.4f, Plain(0xFFF4DA));
    // The picture lies on the ground, so its second coordinate is z here, not height.
    sand.Lay(parent, "Sand", FloorY);
}

MeshData Starfish() {
    MeshBuilder star;
    for (int arm = 0; arm < 5; ++arm) {
        const float degrees = 72.0f * arm;
        // Stretched by 2.3, a sphere is 0.161 long to each side of its centre. Set 0.1 out, each
        // arm reaches back past the middle, so the five join into one body.
        star.Add(Sphere(0.07f, 8), Palette::White,
                 {.position = AngleAxis(degrees, Axis::Up) * Vec3(0.0f, 0.02f, 0.1f),
                  .rotation = {0.0f, degrees, 0.0f},
                  .scale = {1.0f, 0.7f, 2.3f}});
    }
    return star.Build();
}

MeshData Parasol() {
    // The canopy ends on the axis at 2.6; the pole goes through it to 2.7, the centre of the ball.
    const Contour canopy{{1.25f, 1.95f}, {1.0f, 2.25f}, {0.55f, 2.5f}, {0.0f, 2.6f}};
    return MeshBuilder()
        .Add(Lathe(canopy, 20))
        .Add(Tube({{}, {0.0f, 2.7f, 0.0f}}, 0.04f, 6))
        .Add(Sphere(0.08f, 8), Palette::White, {.position = {0.0f, 2.7f, 0.0f}})
        .Build();
}

}  // namespace

void BuildSeasideScenery(SceneObject& parent) {
    AddSea(parent);
    AddSand(parent);
    for (const Vec2& place : {Vec2(-2.2f, -2.15f), Vec2(2.25f, -2.3f), Vec2(-5.5f, -3.2f), Vec2(4.6f, -3.5f),
                              Vec2(7.2f, -2.6f)}) {
        // The turn comes from x, so the starfish don't all point the same way: -2.2 gives -88
        // degrees and 2.25 gives 90.
        AddModel(parent, "Starfish", SharedMesh("Starfish", Starfish), MatteMaterial(Coral),
                 {.position = {place.x, FloorY, place.y}, .rotation = {0.0f, place.x * 40.0f, 0.0f}});
    }
    for (const float x : {-10.0f, -4.4f, 4.5f, 11.0f}) {
        // The sign of x picks the sideways tilt, so the two sides of the beach lean in opposite
        // directions.
        AddModel(parent, "Parasol", SharedMesh("Parasol", Parasol), Striped(MatteMaterial(), 2.0f, Coral),
                 {.position = {x, FloorY, 2.1f}, .rotation = {-8.0f, 0.0f, x > 0.0f ? -8.0f : 8.0f}});
    }
}

}  // namespace Content
