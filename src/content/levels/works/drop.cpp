/*
 * Builds a falling drop from a teardrop mesh, the component that colours and scales it, and the
 * one that drifts it inwards. The drift acts on an object between the root and the model, so that
 * moving and scaling use separate transforms.
 */
#include "content/levels/works/drop.h"

#include "content/levels/dressing/drop_drift.h"
#include "content/levels/works/layout.h"
#include "content/models/model.h"
#include "game/mixing/drip.h"

namespace Content {
namespace {

MeshData Teardrop() {
    constexpr float Radius = 0.135f;
    std::vector<Vec2> profile = Arc({}, Radius, -90.0f, 22.0f, 7);
    profile.insert(profile.end(),
                   {Vec2(0.68f, 0.88f) * Radius, Vec2(0.33f, 1.36f) * Radius, Vec2(0.0f, 1.68f) * Radius});
    MeshData drop = Lathe(profile, 16);
    // Lit as a ball, flattened where it mirrors the sun, so that its catch light is round and large.
    const Vec3 catchLight{-0.28f, 0.68f, -0.68f};
    // Replaces the normals of the turned profile. No vertex lies at the origin, so the inner
    // division is always defined. The trailing droplet is added afterwards and keeps its own
    // normals.
    for (std::size_t i = 0; i < drop.vertices.size(); ++i)
        drop.normals[i] = Normalized(Normalized(drop.vertices[i]) + catchLight * 0.45f);

    const Placement trailing{.position = {0.0f, 2.8f * Radius, 0.0f}};
    return MeshBuilder().Add(drop).Add(Sphere(Radius * 0.3f, 10), Palette::White, trailing).Build();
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
    // The share of the ring's radius to be crossed on the way down: 1 - 0.95 / 1.25 = 0.24.
    drift.inwardShare = 1.0f - Works::LandingRadius / Works::RingRadius;
}

}  // namespace Content
