/*
 * Models the ring with its spokes and hub, the coloured bands wound round the hub, and the pipes
 * that hold it up. The bands are separate models because each set takes its own material, while
 * the frame and the gantry are each one mesh. The longitudes in BuildRingFrame fit together like a
 * puzzle: with WoundBands repeating them every 120 degrees, they cover the hub without gaps or
 * overlaps.
 */
#include "content/levels/works/ring_frame.h"

#include <span>

#include "content/levels/setting.h"
#include "content/levels/works/layout.h"
#include "content/models/model.h"

namespace Content {
namespace {

constexpr float HubRadius = 0.42f;
constexpr float HubLift = 0.25f;  ///< Of its centre, above the ring.
constexpr float CrossPipeHeight = 5.17f;

MeshData RingFrame() {
    MeshBuilder frame;
    frame.Add(Torus(Works::RingRadius, 0.085f, 44, 8), Palette::Violet);
    // Starts at 0.2 from the axis, inside the white cup, so the inner ends are out of sight.
    const MeshData spoke = Tube({{0.2f, 0.0f, 0.0f}, {Works::RingRadius, 0.0f, 0.0f}}, 0.04f, 6);
    for (int degrees = 0; degrees < 360; degrees += 60)
        frame.Add(spoke, Palette::Steel, {.rotation = {0.0f, degrees + 30.0f, 0.0f}});

    // The cup's edge, at 12 degrees below its centre, is hidden by the gold ring that follows.
    frame.Add(Lathe(Arc({0.0f, HubLift}, 0.48f, -90.0f, -12.0f, 4), 22), Palette::White);
    frame.Add(Torus(0.46f, 0.055f, 24, 6), Palette::Gold, {.position = {0.0f, HubLift - 0.08f, 0.0f}});
    frame.Add(Torus(0.09f, 0.05f, 12, 6), Palette::Gold, {.position = {0.0f, HubLift + HubRadius, 0.0f}});
    return frame.Build();
}

/// Bands that wind down the hub, each from one longitude (x) to another (y), and again twice round it.
MeshData WoundBands(std::span<const Vec2> longitudes) {
    constexpr float Twist = 1.7f;  // Degrees of longitude for each of latitude.
    constexpr int Rows = 14;
    constexpr std::uint32_t Columns = 3;

    MeshData band;
    for (const Vec2& range : longitudes) {
        for (int row = 0; row <= Rows; ++row) {
            // The bands start at -20 degrees, below the edge of the cup, and stop at 80, where the
            // small gold ring covers the opening that is left.
            const float latitude = Lerp(-20.0f, 80.0f, static_cast<float>(row) / Rows);
            for (std::uint32_t column = 0; column < Columns; ++column) {
                // From the lowest row to the highest, 100 degrees of latitude add 170 of
                // longitude. All bands twist alike, so neighbours that share a limit also share an
                // edge.
                const float longitude = Lerp(range.x, range.y, column / (Columns - 1.0f)) + latitude * Twist;
                const auto at = static_cast<std::uint32_t>(band.vertices.size());
                band.normals.push_back(Euler({-latitude, longitude, 0.0f}) * Axis::Forward);
                band.vertices.push_back(band.normals.back() * HubRadius);
                // The first row and column have nothing before them to join. Every later vertex
                // closes a square with the one beside it and the two in the row below. The indices
                // go on counting from band to band, and this test keeps separate bands
                // unconnected.
                if (row == 0 || column == 0) continue;
                const std::uint32_t below = at - Columns;
                band.triangles.insert(band.triangles.end(), {below - 1, below, at - 1, at - 1, below, at});
            }
        }
    }
    MeshBuilder bands;
    for (const float turn : {0.0f, 120.0f, 240.0f})
        bands.Add(band, Palette::White, {.rotation = {0.0f, turn, 0.0f}});
    return bands.Build();
}

void AddHubBands(SceneObject& ring, const std::string& name, const std::vector<Vec2>& longitudes,
                 std::shared_ptr<Material> material) {
    AddModel(ring, name, SharedMesh(name, [&] { return WoundBands(longitudes); }), std::move(material),
             {.position = {0.0f, HubLift, 0.0f}});
}

MeshData Gantry() {
    const auto sleeve = [](float x, float length) {
        // The turn sends a piece's y to -x. The joint rises from y 0, so it runs from half its
        // length right of x to half its length left: at 0.81 it covers 0.75 to 0.87.
        return Placement{.position = {x + length * 0.5f, CrossPipeHeight, 0.0f},
                         .rotation = {0.0f, 0.0f, 90.0f}};
    };

    MeshBuilder gantry;
    gantry.Add(Cylinder(0.165f, 0.5f, 0.05f, 14), Palette::Violet, sleeve(0.0f, 0.5f));
    gantry.Add(Cylinder(0.12f, 0.25f, 0.05f, 12), Palette::Violet,
               {.position = {0.0f, CrossPipeHeight - 0.35f, 0.0f}});
    const MeshData joint =
        Lathe(RoundCorners({{0.09f, 0.0f}, {0.14f, 0.0f}, {0.14f, 0.12f}, {0.09f, 0.12f}}, 0.03f), 10);
    for (const float x : {-5.6f, -0.81f, 0.81f, 5.6f}) gantry.Add(joint, Palette::Rail, sleeve(x, 0.12f));

    gantry.Add(
        Tube({{Setting::Left, CrossPipeHeight, 0.0f}, {Setting::Right, CrossPipeHeight, 0.0f}}, 0.1f, 12),
        Palette::Steel);
    // Starts at the hub's centre, so its lower end is buried in the hub.
    gantry.Add(Tube({{0.0f, Works::RingHeight + HubLift, 0.0f}, {0.0f, CrossPipeHeight, 0.0f}}, 0.06f, 10),
               Palette::Steel);
    return gantry.Build();
}

}  // namespace

void BuildRingFrame(SceneObject& ring, const MixMaterials& mix) {
    AddModel(ring, "Frame", SharedMesh("RingFrame", RingFrame), PlasticMaterial());
    // Of each 120 degrees, the mix takes 0 to 34 and 66 to 96, the first shade 34 to 66 and the
    // second 96 to 120. Changing one limit means changing its neighbour too.
    AddHubBands(ring, "Hub", {{0.0f, 34.0f}, {66.0f, 96.0f}}, mix.main);
    AddHubBands(ring, "FirstHubBands", {{34.0f, 66.0f}}, mix.firstBand);
    AddHubBands(ring, "SecondHubBands", {{96.0f, 120.0f}}, mix.secondBand);
}

void BuildGantry(SceneObject& parent) {
    AddModel(parent, "Gantry", SharedMesh("Gantry", Gantry), PlasticMaterial());
}

}  // namespace Content
