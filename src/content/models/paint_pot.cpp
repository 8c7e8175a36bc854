/*
 * Builds a decorative paint pot from three meshes: the tin, the paint with its spills, and a glint
 * on the surface. Each is generated once under its own name and shared by all pots. The paint and
 * the glint have white vertices, so only their materials differ from pot to pot.
 */
#include "content/models/paint_pot.h"

#include <cmath>

#include "content/models/model.h"

namespace Content {
namespace {

constexpr int Segments = 24;
constexpr float Height = 0.68f;

// The wall widens upwards, from 0.45 at the ground to 0.51 at the rim. Whatever clings to it asks
// here or through OnWall.
float RadiusAt(float height) {
    return Lerp(0.45f, 0.51f, height / Height);
}

/// On the outside of the pot; 0 degrees is its front.
Vec3 OnWall(float degrees, float height) {
    return AngleAxis(degrees, Axis::Up) * Vec3(0.0f, height, -RadiusAt(height));
}

// Has neither a floor nor an inner wall, since the paint's disc closes the opening just below the
// rim.
MeshData Tin() {
    MeshBuilder tin;
    tin.Add(Lathe({{0.42f, 0.0f}, {0.47f, 0.02f}, {0.46f, 0.05f}}, Segments), Palette::White)
        .Add(Lathe({{RadiusAt(0.05f), 0.05f}, {RadiusAt(Height), Height}}, Segments), Palette::BucketRim)
        .Add(Torus(0.5f, 0.035f, Segments, 5), Palette::White, {.position = {0.0f, Height, 0.0f}});
    for (const float degrees : {-90.0f, 90.0f}) {
        tin.Add(Sphere(0.05f, 6), Palette::Violet,
                {.position = OnWall(degrees, 0.48f), .scale = {1.0f, 1.5f, 1.2f}});
    }
    return tin.Build();
}

// Stands 0.012 clear of the tin so that the two surfaces do not coincide. Only the upper row
// passes the test on y, and it then swings between 0.195 and 0.265. Seven must stay a whole
// number, or the wave would not meet itself at the back.
MeshData WavyBand() {
    MeshData band =
        Lathe({{RadiusAt(0.05f) + 0.012f, 0.05f}, {RadiusAt(0.23f) + 0.012f, 0.23f}}, 2 * Segments);
    for (Vec3& vertex : band.vertices) {
        if (vertex.y > 0.1f) vertex.y += 0.035f * std::sin(7.0f * std::atan2(vertex.z, vertex.x));
    }
    return band;
}

MeshData Paint() {
    // The disc's edge, at 0.48, is hidden inside the rim, whose inner side reaches in to 0.465.
    const float level = Height - 0.01f;
    MeshBuilder paint;
    paint.Add(Disc(0.48f, Segments), Palette::White, {.position = {0.0f, level, 0.0f}})
        .Add(Lathe({{0.19f, level}, {0.16f, level + 0.012f}, {0.13f, level}}, 16))
        .Add(WavyBand());

    // A spill over the rim, and the runs below it.
    std::vector<Vec3> spill;
    for (int degrees = -24; degrees <= 24; degrees += 12) spill.push_back(OnWall(degrees, Height - 0.005f));
    paint.Add(Tube(spill, 0.055f, 6));
    // Tubes are open at the ends, so spheres of the same radius close the spill.
    for (const Vec3& end : {spill.front(), spill.back()})
        paint.Add(Sphere(0.055f, 6), Palette::White, {.position = end});
    // Each run starts within the spill's 24 degrees either way and ends in a slightly fatter drop.
    // The longest stops at 0.68 - 0.29 = 0.39.
    for (const auto& [degrees, length] : {std::pair(-19.0f, 0.16f), {0.0f, 0.29f}, {19.0f, 0.19f}}) {
        const Vec3 end = OnWall(degrees, Height - length);
        paint.Add(Tube({OnWall(degrees, Height), end}, 0.032f, 6))
            .Add(Sphere(0.042f, 6), Palette::White, {.position = end});
    }
    return paint.Build();
}

MeshData Glint() {
    std::vector<Vec3> arc;
    for (const Vec2& point : Arc({}, 0.33f, 105.0f, 170.0f, 5)) arc.emplace_back(point.x, Height, point.y);
    return Tube(arc, 0.016f, 4);
}

}  // namespace

// The glint is 55% of the way from the paint to white, and unshaded, so it stays bright whatever
// the light.
SceneObject& AddPaintPot(SceneObject& parent, Color paint, const Placement& placement) {
    auto& pot = parent.AddChild("PaintPot", placement);
    AddModel(pot, "Tin", SharedMesh("PaintPot/Tin", Tin), PlasticMaterial());
    AddModel(pot, "Paint", SharedMesh("PaintPot/Paint", Paint), MatteMaterial(paint));
    AddModel(pot, "Glint", SharedMesh("PaintPot/Glint", Glint),
             FlatMaterial(Lerp(paint, Palette::White, 0.55f)));
    return pot;
}

}  // namespace Content
