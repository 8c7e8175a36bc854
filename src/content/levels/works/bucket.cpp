/*
 * Builds the bucket's mesh from turned profiles and bent pieces, then assembles the model: body,
 * shadow, a disc of paint for the filled state and two slops over the rim. Each slop carries a
 * PaintRun that is only wired up here; from then on it watches the conveyor, the bucket and the
 * disc and decides by itself when to show.
 */
#include "content/levels/works/bucket.h"

#include <utility>

#include "content/levels/dressing/paint_run.h"
#include "content/levels/works/bucket_paint.h"
#include "content/levels/works/layout.h"
#include "content/models/model.h"

namespace Content {
namespace {

constexpr int Segments = 40;
constexpr float BaseRadius = 1.22f;
constexpr float RimTube = 0.092f;
// The centre line of the rim's tube, whose inner side is thus exactly at PaintRadius, flush with
// the inner wall.
constexpr float RimRadius = Works::PaintRadius + RimTube;

/// A rod with round ends along x, centred on the origin, in enough pieces to be bent.
MeshData Capsule(float radius, float length, int segments) {
    // The length includes the round ends and must be at least twice the radius. A radius of 0.088
    // and a length of 0.76 leave 0.292 on each side of the middle.
    const float straight = length * 0.5f - radius;
    std::vector<Vec2> profile = Arc({0.0f, -straight}, radius, -90.0f, 0.0f, 3);
    // Bending moves only vertices, so without these two extra rings the rod would stay straight
    // between its ends.
    for (const float share : {-0.33f, 0.33f}) profile.emplace_back(radius, straight * share);
    for (const Vec2& point : Arc({0.0f, straight}, radius, 0.0f, 90.0f, 3)) profile.push_back(point);
    return MeshBuilder()
        .Add(Lathe(profile, segments), Palette::White, {.rotation = {0.0f, 0.0f, 90.0f}})
        .Build();
}

/// Curves a piece whose x runs along the front of a circle of that radius, from its own origin.
MeshData Bent(MeshData piece, float radius) {
    const Vec3 centre{0.0f, 0.0f, radius};
    for (std::size_t i = 0; i < piece.vertices.size(); ++i) {
        Vec3& vertex = piece.vertices[i];
        // Distance along x becomes an arc of the same length: on a radius of 1.39, an x of 0.38
        // turns by about 15.7 degrees.
        const Quat turn = AngleAxis(Degrees(-vertex.x / radius), Axis::Up);
        // The turn now stands for x, so x is dropped; height and distance from the curve stay as
        // they were, and the piece's origin does not move.
        vertex = centre + turn * (Vec3(0.0f, vertex.y, vertex.z) - centre);
        // Normals are directions, so they are turned but not shifted. There must be one for each
        // vertex.
        piece.normals[i] = turn * piece.normals[i];
    }
    return piece;
}

void AddHandle(MeshBuilder& bucket) {
    constexpr Vec3 Hinge{1.42f, 0.7f, 0.0f};
    constexpr Vec3 Grip{0.0f, 0.34f, -1.39f};
    std::vector<Vec3> path;
    // A half circle stretched to fit: turn.y goes from 0 to 1 and back, so the path starts and
    // ends at the hinges and passes through Grip halfway.
    for (const Vec2& turn : Arc({}, 1.0f, 0.0f, 180.0f, 20))
        path.emplace_back(Hinge.x * turn.x, Lerp(Hinge.y, Grip.y, turn.y), Grip.z * turn.y);
    bucket.Add(Tube(path, 0.038f, 6), Palette::Violet);
    // Bent to the grip's own distance from the bucket's axis, so the curve is centred on that
    // axis.
    bucket.Add(Bent(Capsule(0.088f, 0.76f, 8), -Grip.z), Palette::Gold, {.position = Grip});
    for (const float side : {-1.0f, 1.0f}) {
        bucket.Add(Sphere(0.15f, 10), Palette::Violet,
                   {.position = {side * (Hinge.x - 0.04f), Hinge.y, 0.0f}, .scale = {0.65f, 1.0f, 1.0f}});
    }
}

MeshData Bucket() {
    constexpr float Floor = Works::EmptyHeight - 0.1f;
    // Fades to white by a height of 0.5 and stays white above it.
    const auto outside = [](Vec3 at) { return Lerp(Palette::Bucket, Palette::White, Clamp01(at.y * 2.0f)); };
    const auto inside = [](Vec3 at) {
        return Lerp(Palette::BucketInside, Palette::White,
                    0.25f + InverseLerp(Floor, Works::RimHeight, at.y) * 0.75f);
    };

    MeshBuilder bucket;
    // The arc ends at the tube's innermost point, which is where the inner wall's profile begins,
    // so the two meet.
    bucket.Add(Lathe(Arc({RimRadius, Works::RimHeight}, RimTube, -72.0f, 180.0f, 7), Segments),
               Palette::BucketRim);
    AddHandle(bucket);
    bucket.Add(Lathe(Arc({BaseRadius, 0.05f}, 0.05f, -60.0f, 75.0f, 3), Segments), Palette::BucketRim);
    bucket.Add(Lathe({{BaseRadius, 0.05f}, {1.28f, 0.35f}, {1.4f, Works::RimHeight}}, Segments), outside);
    // This profile goes from the rim down and in to the axis, the reverse of the outer wall's,
    // which goes up.
    bucket.Add(Lathe({{Works::PaintRadius, Works::RimHeight},
                      {Works::PaintRadius, Works::EmptyHeight},
                      {Works::PaintRadius - 0.03f, Floor + 0.03f},
                      {Works::PaintRadius - 0.12f, Floor},
                      {0.0f, Floor}},
                     Segments),
               inside);
    return bucket.Build();
}

/// Paint that has slopped over the rim, with a trickle of each length. Its origin is on the rim, and -z
/// points out of the bucket.
MeshData Slop(float width, const std::vector<float>& trickles) {
    constexpr float Coat = RimTube + 0.024f;
    MeshBuilder slop;
    slop.Add(Capsule(Coat, width, 10));  // Its facets lie over those of the rim, for a clean edge.
    for (std::size_t i = 0; i < trickles.size(); ++i) {
        // The round tip is centred at the trickle's length, so 0.39 reaches down to 0.456. A
        // length under about 0.19 would make the profile double back at its next point, -0.18.
        std::vector<Vec2> profile = Arc({0.0f, -trickles[i]}, 0.066f, -90.0f, 10.0f, 3);
        profile.insert(profile.end(), {{0.054f, -0.18f}, {0.07f, -0.11f}, {0.105f, -0.04f}});
        // Puts each trickle in the middle of an equal part of the width: three on a slop of 0.92
        // sit at about -0.23, 0 and 0.23.
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(trickles.size());
        slop.Add(Lathe(profile, 8), Palette::White,
                 {.position = {(share - 0.5f) * (width - 2.0f * Coat), 0.0f, -0.035f},
                  .rotation = {-4.0f, 0.0f, 0.0f},
                  .scale = {1.0f, 1.0f, 0.75f}});
    }
    // Bent only once complete, so that the trickles follow the rim along with the coat.
    return Bent(slop.Build(), RimRadius);
}

/// `degrees` round the rim from the front, towards the left.
PaintRun& AddRun(SceneObject& parent, std::shared_ptr<Mesh> mesh, float degrees) {
    // The same turn places the run and rotates it, which keeps its -z pointing out of the bucket
    // wherever it sits.
    const Vec3 place = AngleAxis(degrees, Axis::Up) * Vec3(0.0f, Works::RimHeight, -RimRadius);
    auto& run = AddModel(parent, "PaintRun", std::move(mesh), PaintMaterial(),
                         {.position = place, .rotation = {0.0f, degrees, 0.0f}});
    // PaintRun looks for the renderer on its own object, so it has to go on the model itself.
    return run.Add<PaintRun>();
}

}  // namespace

void AddBucketModel(SceneObject& bucket, Game::Scripts::Mixora::BucketController& conveyor,
                    const MixMaterials& mix, std::shared_ptr<Material> fakeLiquid) {
    auto& model = bucket.AddChild("Model");
    AddModel(model, "Body", SharedMesh("Bucket", Bucket), PlasticMaterial());
    AddBlobShadow(model, {0.12f, 0.01f, 0.0f}, {1.85f, 1.5f}, Palette::BucketShadow);
    auto& runs = model.AddChild("PaintRuns");
    auto& filling = AddModel(model, "FakeLiquid", BucketPaint::Get().disc, std::move(fakeLiquid),
                             BucketPaint::SurfaceAt(Works::FullHeight));
    // PaintRun takes an active disc as the sign of a filled bucket, so left visible it would make
    // the runs grow on an empty one.
    filling.SetActive(false);

    PaintRun& wide = AddRun(runs,
                            SharedMesh("WideRun",
                                       [] {
                                           return Slop(0.92f, {0.24f, 0.39f, 0.22f});
                                       }),
                            31.0f);
    wide.paint = mix.main;
    wide.startsAt = 0.05f;
    PaintRun& narrow = AddRun(runs,
                              SharedMesh("NarrowRun",
                                         [] {
                                             return Slop(0.66f, {0.21f, 0.31f});
                                         }),
                              -34.0f);
    narrow.paint = mix.firstBand;
    // Appears later than the wide run, at 0.3 of a full bucket instead of 0.05.
    narrow.startsAt = 0.3f;
    // AddRun leaves these three references unset, and PaintRun reads them in its update, so both
    // runs must get them before the first frame.
    for (PaintRun* run : {&wide, &narrow}) {
        run->conveyor = conveyor;
        run->bucket = bucket;
        run->fakeLiquid = filling;
    }
}

}  // namespace Content
