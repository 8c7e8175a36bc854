/*
 * Supplies what the settings share. The sky goes into a picture that the caller owns and hangs,
 * while the tiled floor makes and lays its own. Wide shapes run from Left to Right, and shades of
 * the floor depend on z, the second coordinate of a picture that lies flat.
 */
#include "content/levels/setting.h"

#include "content/models/palette.h"
#include "content/models/shapes.h"

namespace Content::Setting {
namespace {

void PaintCloud(FlatPicture& picture, Vec2 base, float size) {
    struct Puff {
        float x;
        float radius;
    };
    for (const Puff puff : {Puff{-0.55f, 0.3f}, {-0.08f, 0.5f}, {0.48f, 0.36f}}) {
        picture.Fill(Arc(base + Vec2(puff.x * size, 0.0f), puff.radius * size, 0.0f, 180.0f, 10),
                     Palette::White);
    }
    const Vec2 end(0.82f * size, 0.0f);
    // The left cap runs from its top round to its bottom and the right one from bottom to top, so
    // joined end to end they form one closed outline.
    Contour underside = Arc(base - end, 0.12f * size, 90.0f, 270.0f, 5);
    for (const Vec2& point : Arc(base + end, 0.12f * size, -90.0f, 90.0f, 5)) underside.push_back(point);
    picture.Fill(underside, Palette::White);
}

}  // namespace

Contour Band(float low, float high) {
    return Rectangle({Left, low}, {Right, high});
}

Shading UnderConveyor(Color floor) {
    return Gradient(-2.4f, floor, -1.4f, floor * Color::Hex(0xF2E3E6));
}

void AddTiledFloor(SceneObject& parent, Color light, Color dark) {
    constexpr float Half = 0.91f;  // From a tile's centre to its corners.
    FlatPicture floor;
    // The cast rounds towards zero: Front / Half is about -9.9 and gives row -9, whose tiles still
    // reach to -9.1, just past Front. Columns work the same way at Left.
    for (int row = static_cast<int>(Front / Half); (row - 1) * Half < WallZ; ++row) {
        const Shading shading = UnderConveyor(row % 2 == 0 ? dark : light);
        for (int column = static_cast<int>(Left / Half); (column - 1) * Half < Right; ++column) {
            // Diamonds one step wide to each side tile the floor exactly when only every other
            // grid point is a centre. Tiles that share an edge are then in neighbouring rows, so
            // their colours differ.
            if ((row + column) % 2 == 0) continue;
            const auto corner = [&](int x, int z) { return Vec2(column + x, row + z) * Half; };
            floor.Fill({corner(-1, 0), corner(0, 1), corner(1, 0), corner(0, -1)}, shading);
        }
    }
    floor.Lay(parent, "Floor", FloorY);
}

void PaintSky(FlatPicture& picture, float horizon, Color low, Color high, Color sun) {
    constexpr float Zenith = 5.5f;
    const Vec2 center(0.0f, 1.7f);
    const Shading sky = Gradient(horizon, low, Zenith, high);
    picture.Fill(Band(horizon, Zenith), sky).Fill(Band(Zenith, Top), high);
    // A wide, faint disc and then a smaller, strong one on a layer above. Both mix the sun into
    // the sky's own colour at that point.
    for (const auto& [radius, strength] : {std::pair(2.5f, 0.3f), {2.15f, 0.9f}}) {
        picture.NextLayer().Fill(Ellipse(center, {radius, radius * 1.1f}, 56),
                                 [&, share = strength](Vec2 point) { return Lerp(sky(point), sun, share); });
    }

    picture.NextLayer();
    // Each is x, y and size.
    for (const Vec3& cloud : {Vec3(-1.75f, 4.3f, 0.7f), Vec3(2.55f, 2.3f, 0.75f), Vec3(1.3f, 6.3f, 0.8f),
                              Vec3(-4.6f, 2.7f, 1.1f), Vec3(5.4f, 4.3f, 1.2f), Vec3(-8.0f, 4.4f, 1.3f),
                              Vec3(8.6f, 2.6f, 0.9f), Vec3(-12.0f, 2.9f, 1.0f), Vec3(12.6f, 4.4f, 1.3f)}) {
        PaintCloud(picture, Vec2(cloud), cloud.z);
    }
    picture.NextLayer();
}

}  // namespace Content::Setting
