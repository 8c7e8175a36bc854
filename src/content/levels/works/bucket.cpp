#include "content/levels/works/bucket.h"

#include <cmath>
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
constexpr float RimRadius = Works::PaintRadius + RimTube;

/// A rod with round ends that stands on the origin.
MeshData Capsule(float radius, float length, int segments) {
    std::vector<Vec2> profile = Arc({0.0f, radius}, radius, -90.0f, 0.0f, 3);
    for (const Vec2& point : Arc({0.0f, length - radius}, radius, 0.0f, 90.0f, 3)) profile.push_back(point);
    return Lathe(profile, segments);
}

void AddHandle(MeshBuilder& bucket) {
    constexpr Vec3 Hinge{1.42f, 0.7f, 0.0f};
    constexpr Vec3 Grip{0.0f, 0.34f, -1.39f};
    std::vector<Vec3> path;
    for (const Vec2& turn : Arc({}, 1.0f, 0.0f, 180.0f, 20))
        path.emplace_back(Hinge.x * turn.x, Lerp(Hinge.y, Grip.y, turn.y), Grip.z * turn.y);
    bucket.Add(Tube(path, 0.038f, 6), Palette::Violet);
    bucket.Add(Capsule(0.088f, 0.74f, 10), Palette::Gold,
               {.position = Grip + Vec3(0.37f, 0.0f, 0.02f), .rotation = {0.0f, 0.0f, 90.0f}});
    for (const float side : {-1.0f, 1.0f}) {
        bucket.Add(Sphere(0.15f, 10), Palette::Violet,
                   {.position = {side * (Hinge.x - 0.04f), Hinge.y, 0.0f}, .scale = {0.65f, 1.0f, 1.0f}});
    }
}

MeshData Bucket() {
    constexpr float Floor = Works::EmptyHeight - 0.1f;
    const auto outside = [](Vec3 at) { return Lerp(Palette::BucketInside, Palette::Bucket, Clamp01(0.3f + at.y * 2.0f)); };
    const auto inside = [](Vec3 at) {
        return Lerp(Palette::BucketInside, Palette::Bucket, InverseLerp(Floor, Works::RimHeight, at.y));
    };

    MeshBuilder bucket;
    bucket.Add(Lathe(Arc({RimRadius, Works::RimHeight}, RimTube, -60.0f, 200.0f, 7), Segments), Palette::BucketRim,
               {});
    AddHandle(bucket);
    bucket.Add(Lathe(Arc({BaseRadius, 0.05f}, 0.05f, -60.0f, 75.0f, 3), Segments), Palette::BucketRim);
    bucket.Add(Lathe({{BaseRadius, 0.05f}, {1.28f, 0.35f}, {1.4f, Works::RimHeight}}, Segments), outside);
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
MeshData Slop(float degrees, const std::vector<float>& trickles) {
    constexpr float Coat = RimTube + 0.018f;
    const auto onRim = [&](float share, float outwards) {
        const Quat turn = AngleAxis(degrees * (0.5f - share), Axis::Up);
        return turn * Vec3(0.0f, 0.0f, -RimRadius - outwards) + Vec3(0.0f, 0.0f, RimRadius);
    };

    MeshBuilder slop;
    slop.Add(Tube({onRim(0.0f, 0.0f), onRim(0.25f, 0.0f), onRim(0.5f, 0.0f), onRim(0.75f, 0.0f), onRim(1.0f, 0.0f)}, Coat, 10));
    for (const float end : {0.0f, 1.0f}) slop.Add(Sphere(Coat, 10), Palette::White, {.position = onRim(end, 0.0f)});
    for (std::size_t i = 0; i < trickles.size(); ++i) {
        std::vector<Vec2> profile = Arc({0.0f, -trickles[i]}, 0.06f, -90.0f, 15.0f, 3);
        profile.insert(profile.end(), {{0.045f, -0.16f}, {0.06f, -0.09f}, {0.085f, -0.03f}});
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(trickles.size());
        slop.Add(Lathe(profile, 8), Palette::White, {.position = onRim(share, 0.02f), .rotation = {-5.0f, 0.0f, 0.0f}});
    }
    return slop.Build();
}

/// `degrees` round the rim from the front, towards the left.
PaintRun& AddRun(SceneObject& parent, std::shared_ptr<Mesh> mesh, float degrees) {
    const Vec3 place = AngleAxis(degrees, Axis::Up) * Vec3(0.0f, Works::RimHeight, -RimRadius);
    auto& run = AddModel(parent, "PaintRun", std::move(mesh), PaintMaterial(),
                         {.position = place, .rotation = {0.0f, degrees, 0.0f}});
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
    filling.SetActive(false);

    PaintRun& wide = AddRun(runs, SharedMesh("WideRun", [] { return Slop(27.0f, {0.26f, 0.4f, 0.23f}); }), 31.0f);
    wide.paint = mix.main;
    wide.startsAt = 0.05f;
    PaintRun& narrow = AddRun(runs, SharedMesh("NarrowRun", [] { return Slop(16.0f, {0.21f, 0.33f}); }), -34.0f);
    narrow.paint = mix.firstBand;
    narrow.startsAt = 0.3f;
    for (PaintRun* run : {&wide, &narrow}) {
        run->conveyor = conveyor;
        run->bucket = bucket;
        run->fakeLiquid = filling;
    }
}

}  // namespace Content
