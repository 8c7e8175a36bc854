#include "content/levels/works/drop.h"

#include "content/levels/dressing/drop_drift.h"
#include "content/levels/works/layout.h"
#include "content/models/model.h"
#include "game/mixing/drip.h"

namespace Content {
namespace {

MeshData Teardrop() {
    constexpr float Radius = 0.14f;
    std::vector<Vec2> profile = Arc({}, Radius, -90.0f, 18.0f, 4);
    profile.insert(profile.end(), {Vec2(0.72f, 0.85f) * Radius, Vec2(0.38f, 1.38f) * Radius, {0.0f, 1.8f * Radius}});
    return MeshBuilder()
        .Add(Lathe(profile, 12))
        .Add(Sphere(Radius * 0.3f, 6), Palette::White, {.position = {0.0f, 3.0f * Radius, 0.0f}})
        .Build();
}

}  // namespace

void BuildDrop(SceneObject& root) {
    auto& drifting = root.AddChild("Drift");
    auto& model = AddModel(drifting, "Teardrop", SharedMesh("Teardrop", Teardrop), PaintMaterial());

    auto& drip = root.Add<Game::Scripts::Mixora::Drip>();
    drip.meshRenderer = model.Get<MeshRenderer>();
    drip.scaleTransform = model.transform;

    auto& drift = root.Add<DropDrift>();
    drift.model = drifting.transform;
    drift.startHeight = Works::NozzleHeight;
    drift.endHeight = Works::RimHeight;
    drift.inwardShare = 1.0f - Works::LandingRadius / Works::RingRadius;
}

}  // namespace Content
