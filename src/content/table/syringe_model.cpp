/*
 * Builds the syringe out of lathed profiles, cylinders and tubes and hangs the pieces under one
 * body object. The needle, barrel and markings are modelled at their final heights, while the fill
 * and the plunger are modelled from their own zero and placed by a transform. Those two transforms
 * go to the syringe together with the fill's material, and the constants that place them also give
 * the pressure range.
 */
#include "content/table/syringe_model.h"

#include "content/models/model.h"

namespace Content {
namespace {

// Heights above the tip.
constexpr float BarrelBottom = 0.82f;
constexpr float BarrelTop = 2.62f;
constexpr float FillBottom = 0.98f;
constexpr float FillTop = 2.12f;
// Long enough for the cap to clear the flange at both ends of the range: with the plunger down at
// `FillBottom` the cap starts at 0.98 + 1.86 = 2.84, and the flange ends at 2.6 + 0.15 = 2.75.
constexpr float RodLength = 1.86f;

constexpr float BarrelRadius = 0.43f;
// The plunger's head is 0.01 wider than this, 0.375, which still has to stay below `BarrelRadius`.
constexpr float BoreRadius = 0.365f;
constexpr int Segments = 24;

/// Stands a shape that was turned about y on the z axis.
Placement At(float height) {
    return {.position = {0.0f, 0.0f, height}, .rotation = {90.0f, 0.0f, 0.0f}};
}

MeshData Fittings() {
    const MeshData needle = Lathe({{0.0f, 0.0f}, {0.04f, 0.1f}, {0.045f, 0.55f}}, 10);
    const MeshData hub =
        Lathe(RoundCorners({{0.0f, 0.0f}, {0.085f, 0.0f}, {0.16f, 0.36f}, {0.0f, 0.36f}}, 0.04f), 14);
    return MeshBuilder()
        .Add(needle, Color::Hex(0xB4BAEA), At(0.0f))
        .Add(hub, Palette::Gold, At(0.5f))
        .Add(Cylinder(0.56f, 0.15f, 0.07f, 28), Palette::Violet, At(BarrelTop - 0.02f))
        .Build();
}

MeshData Plunger() {
    return MeshBuilder()
        .Add(Cylinder(BoreRadius + 0.01f, 0.2f, 0.05f, Segments), Palette::Piston, At(-0.01f))
        .Add(Cylinder(0.11f, RodLength, 0.0f, 12), Palette::Gold, At(0.0f))
        .Add(Cylinder(0.36f, 0.16f, 0.075f, Segments), Palette::Violet, At(RodLength))
        .Build();
}

/// A streak of light down the left of the barrel, and the scale on its right. Local y faces the player.
MeshData Markings() {
    constexpr float Radius = BarrelRadius + 0.01f;
    MeshBuilder markings;
    // An arc of no length, used for its one point: 125 degrees lies to the left of the middle and
    // on the +y side.
    const Vec2 streak = Arc({}, Radius, 125.0f, 125.0f, 1).front();
    markings.Add(Tube({{streak, FillBottom + 0.2f}, {streak, FillTop + 0.1f}}, 0.03f, 6));
    // Five lines from 1.13 to 2.02, so 0.2225 apart. The odd ones end at 55 degrees instead of 72,
    // which makes them the short marks of the scale.
    for (int line = 0; line < 5; ++line) {
        std::vector<Vec3> path;
        for (const Vec2& point : Arc({}, Radius, 30.0f, line % 2 ? 55.0f : 72.0f, 3)) {
            path.emplace_back(point,
                              Lerp(FillBottom + 0.15f, FillTop - 0.1f, static_cast<float>(line) / 4.0f));
        }
        markings.Add(Tube(path, 0.014f, 4));
    }
    return markings.Build();
}

MeshData Barrel() {
    const std::vector<Vec2> wall{
        {0.13f, BarrelBottom}, {BarrelRadius, BarrelBottom + 0.1f}, {BarrelRadius, BarrelTop}};
    return MeshBuilder().Add(Lathe(RoundCorners(wall, 0.2f, 4), Segments), Palette::White, At(0.0f)).Build();
}

// Starts at its own origin and not at `FillBottom`, so that a change of the transform's z scale
// keeps the bottom of the liquid in place.
MeshData Fill() {
    return MeshBuilder()
        .Add(Cylinder(BoreRadius, FillTop - FillBottom, 0.06f, Segments), Palette::White, At(0.0f))
        .Build();
}

}  // namespace

void BuildSyringeModel(SceneObject& body, Game::Scripts::Mixora::Syringe& syringe) {
    // The fill and `colorMaterial` get the same material, so a colour set through the syringe
    // shows on the liquid. Red is just the colour it starts with.
    const auto paint = PaintMaterial(Palette::Red);
    AddModel(body, "Fittings", Fittings());
    AddModel(body, "Barrel", std::make_shared<Mesh>(Barrel()), GlassMaterial(Palette::SyringeGlass));
    AddModel(body, "Markings", std::make_shared<Mesh>(Markings()),
             DecalMaterial(Palette::White.WithAlpha(0.9f)));

    syringe.syringeModel = body.transform;
    syringe.colorMaterial = paint;
    syringe.syringeColorModel =
        AddModel(body, "Fill", std::make_shared<Mesh>(Fill()), paint, {.position = {0.0f, 0.0f, FillBottom}})
            .transform;
    syringe.pressurePipe =
        AddModel(body, "Plunger", Plunger(), Palette::White, {.position = {0.0f, 0.0f, FillTop}}).transform;
    // The same heights that place the fill and the plunger, in the body's space. Change them
    // through the constants, or the plunger and the liquid no longer meet.
    syringe.pressureMinMaxVector = {FillBottom, FillTop};
}

}  // namespace Content
