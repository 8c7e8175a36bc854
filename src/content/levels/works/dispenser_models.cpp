/*
 * Generates the meshes of the dispensers in three sizes, and the feed pipe that they share. Jar
 * and Globe each start from the common paint and trim, add their own parts, and return three
 * meshes with the height of the pipe's socket. Most parts are profiles of radius and height turned
 * round the y axis. OnPipe describes the bend of the pipe once, so that the pipe, its bead and its
 * ring stay in line.
 */
#include "content/levels/works/dispenser_models.h"

#include <cmath>

#include "content/levels/works/layout.h"
#include "content/models/model.h"

namespace Content {
namespace {

constexpr int TankSegments = 18;
constexpr int GlobeSegments = 24;
constexpr int DetailSegments = 8;
constexpr float PipeBendRadius = 0.42f;
constexpr float PipeBendDegrees = 58.0f;

/// A place on the feed pipe, with y along it.
Placement OnPipe(float degrees, float socketHeight) {
    // The bend is an arc about a centre 0.42 to the -x side of the socket. At 0 degrees this is
    // the socket itself, heading straight up; at 58 degrees it is about 0.2 outwards and 0.36
    // higher.
    const float angle = Radians(degrees);
    return {.position = {PipeBendRadius * (std::cos(angle) - 1.0f),
                         socketHeight + PipeBendRadius * std::sin(angle), 0.0f},
            .rotation = {0.0f, 0.0f, degrees}};
}

Placement AtHeight(float y) {
    return {.position = {0.0f, y, 0.0f}};
}

/// A thick washer with a rounded edge, centred on the origin.
MeshData Collar(float radius, float thickness, int segments) {
    const float half = thickness * 0.5f;
    // Staying below half the thickness keeps the two bevels from crossing. A thickness of 0.19
    // gets the full 0.05, while one of 0.07 gets 0.0245.
    const float bevel = std::min(half * 0.7f, 0.05f);
    // The profile runs to the axis only at the top, so a collar has a lid but no underside.
    return Lathe({{radius - bevel, -half},
                  {radius, bevel - half},
                  {radius, half - bevel},
                  {radius - bevel, half},
                  {0.0f, half}},
                 segments);
}

void AddCircleOfBeads(MeshBuilder& mesh, int count, Vec2 radiusAndHeight, float beadRadius, Color color) {
    const MeshData bead = Sphere(beadRadius, 8);
    for (int i = 0; i < count; ++i) {
        // The half step puts the first of six beads at 30 degrees and the rest 60 apart.
        const Quat turn = AngleAxis(360.0f * (i + 0.5f) / count, Axis::Up);
        mesh.Add(bead, color, {.position = turn * Vec3(0.0f, radiusAndHeight.y, radiusAndHeight.x)});
    }
}

/// The paint that every size has: the funnel under the ring, and the bead at the end of the feed pipe.
MeshBuilder CommonPaint(float funnelRadius, float socketHeight) {
    constexpr float Tip = -Works::NozzleDrop;
    MeshBuilder paint;
    paint.Add(Lathe(
        {{0.0f, Tip - 0.02f}, {0.04f, Tip}, {0.058f, Tip + 0.06f}, {0.085f, -0.22f}, {funnelRadius, -0.06f}},
        10));
    // Six degrees past the ring at the pipe's end, so that it plugs the opening there.
    paint.Add(Sphere(0.052f, DetailSegments), Palette::White, OnPipe(PipeBendDegrees + 6.0f, socketHeight));
    return paint;
}

/// The trim that every size has: its collar on the ring, and those of the nozzle and the feed pipe.
MeshBuilder CommonTrim(float collarRadius, float socketHeight, Color color) {
    MeshBuilder trim;
    trim.Add(Collar(collarRadius, 0.19f, TankSegments), color, AtHeight(0.01f));
    trim.Add(Collar(0.09f, 0.07f, DetailSegments), color, AtHeight(-0.31f));
    trim.Add(Torus(0.055f, 0.032f, DetailSegments, 4), color, OnPipe(PipeBendDegrees, socketHeight));
    return trim;
}

DispenserModel Jar(const std::string& name, float radius, float height, bool isBanded) {
    // This lies inside the cap, which reaches from 0.02 below the height to 0.06 above it, so the
    // foot of the pipe is hidden.
    const float socketHeight = height + 0.04f;
    const auto paint = [&] {
        // The paint stops short of the glass, which stands at the full radius, so the two surfaces
        // never coincide.
        const float inner = radius * 0.86f;
        const float level = height * 0.7f;
        return CommonPaint(radius * 0.82f, socketHeight)
            .Add(Lathe(RoundCorners({{inner, 0.08f}, {inner, level}, {0.0f, level}}, 0.035f), TankSegments))
            .Add(Collar(radius * 0.55f, 0.08f, 10), Palette::White, AtHeight(height + 0.02f))
            .Build();
    };
    const auto trim = [&] {
        MeshBuilder mesh = CommonTrim(radius + 0.02f, socketHeight, Palette::White);
        if (isBanded) mesh.Add(Torus(radius, 0.025f, TankSegments, 4), Palette::White, AtHeight(0.19f));
        return mesh.Build();
    };
    const auto glass = [&] {
        // A corner radius as large as the jar asks for a full shoulder instead of an edge. The
        // glass stops at a fifth of the radius, and the cap in the paint mesh covers the hole.
        return Lathe(RoundCorners({{radius, 0.08f}, {radius, height}, {radius * 0.2f, height}}, radius, 5),
                     TankSegments);
    };
    return {name, SharedMesh(name + "Paint", paint), SharedMesh(name + "Trim", trim),
            SharedMesh(name + "Glass", glass), socketHeight};
}

DispenserModel Globe(const std::string& name, float radius, float height) {
    const float socketHeight = height + 0.07f;
    const Vec2 centre{0.0f, height - radius + 0.02f};
    const auto paint = [&] {
        std::vector<Vec2> profile = Arc(centre, radius * 0.9f, -55.0f, 27.0f, 7);
        // The paint's edge steps in by 0.035 and up by 0.02 before the surface runs level to the
        // axis. For the large globe that surface is at about 0.62.
        profile.push_back(profile.back() + Vec2(-0.035f, 0.02f));
        profile.emplace_back(0.0f, profile.back().y);
        return CommonPaint(radius * 0.62f, socketHeight).Add(Lathe(profile, GlobeSegments)).Build();
    };
    const auto trim = [&] {
        MeshBuilder mesh = CommonTrim(radius * 0.82f, socketHeight, Palette::Gold);
        AddCircleOfBeads(mesh, 6, {radius * 0.82f, 0.01f}, 0.04f, Palette::White);
        // Covers the hole that the glass leaves at the top: the glass ends at 68 degrees, where a
        // globe of radius 0.37 is still 0.14 wide from the axis, and this collar reaches 0.175.
        mesh.Add(Collar(0.175f, 0.11f, 10), Palette::Gold, AtHeight(height + 0.02f));
        AddCircleOfBeads(mesh, 7, {0.15f, height + 0.11f}, 0.042f, Palette::Gold);
        return mesh.Build();
    };
    const auto glass = [&] { return Lathe(Arc(centre, radius, -62.0f, 68.0f, 11), GlobeSegments); };
    return {name, SharedMesh(name + "Paint", paint), SharedMesh(name + "Trim", trim),
            SharedMesh(name + "Glass", glass), socketHeight};
}

MeshData FeedPipe() {
    constexpr int Steps = 4;
    std::vector<Vec3> path;
    // Runs from the outer end down to the socket, so the path leads towards the tank. The socket
    // is at height 0 here, so whoever places the pipe has to raise it to the model's socket
    // height.
    for (int step = Steps; step >= 0; --step)
        path.push_back(OnPipe(PipeBendDegrees * step / Steps, 0.0f).position);
    MeshData pipe = Tube(path, 0.056f, DetailSegments);
    // Once round the pipe shifts v by a third, which is exactly one of the three pairs of stripes,
    // so the winding meets itself at the seam.
    for (Vec2& uv : pipe.uvs) uv.y += uv.x / FeedPipeStripes;
    return pipe;
}

}  // namespace

std::array<DispenserModel, 3> DispenserModels() {
    return {Jar("SmallDispenser", 0.22f, 0.5f, false), Jar("MediumDispenser", 0.29f, 0.68f, true),
            Globe("LargeDispenser", 0.37f, 0.8f)};
}

std::shared_ptr<Mesh> FeedPipeMesh() {
    return SharedMesh("FeedPipe", FeedPipe);
}

}  // namespace Content
