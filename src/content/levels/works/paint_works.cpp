/*
 * Puts the paint works together under the level's object and connects its parts. The ring, the
 * mixer, the paint box and the conveyor are built one after another, and only then are the
 * references between them set, because the ring and the mixer need parts that are built after
 * them. A few materials are created at the start and shared, so that a colour set by one part
 * shows on the others that hold the same material.
 */
#include "content/levels/works/paint_works.h"

#include "content/levels/dressing/hub_bands.h"
#include "content/levels/works/bucket_paint.h"
#include "content/levels/works/conveyor.h"
#include "content/levels/works/dispenser.h"
#include "content/levels/works/layout.h"
#include "content/levels/works/ring_frame.h"
#include "content/models/model.h"
#include "content/scenes/channels.h"
#include "game/mixing/automatic_rotater.h"
#include "game/mixing/bucket_controller.h"
#include "game/mixing/paint_box.h"
#include "game/mixing/pigment_mixer.h"
#include "game/mixing/pigment_ray.h"
#include "platform/fluid/fluid_container.h"
#include "platform/fluid/fluid_target.h"
#include "platform/fluid/paint_surface.h"
#include "platform/spline/spline_follower.h"

namespace Content {
namespace {

using namespace Game::Scripts::Mixora;

/// Clockwise seen from above, the way the ring turns.
Spline& AddCircularPath(SceneObject& object, float radius) {
    std::vector<Vec3> points;
    // Twelve points, starting at the near side. The last is at 330 degrees, since the path is
    // closed by the flag below and must not repeat its first point.
    for (int degrees = 0; degrees < 360; degrees += 30)
        points.push_back(AngleAxis(static_cast<float>(degrees), Axis::Up) * Vec3(0.0f, 0.0f, -radius));
    auto& path = object.Add<Spline>();
    path.SetPoints(points, true);
    return path;
}

PigmentRay& BuildRing(SceneObject& parent, const MixMaterials& mix) {
    auto& object = parent.AddChild("Ring", {.position = {0.0f, Works::RingHeight, 0.0f}});
    auto& ring = object.Add<PigmentRay>();
    ring.lumoSpline = AddCircularPath(object, Works::RingRadius);
    ring.dripSpawnHeightTransform =
        object.AddChild("DripHeight", {.position = {0.0f, -Works::NozzleDrop, 0.0f}}).transform;
    ring.pigmentProto = DispenserTemplate();
    ring.onPigmentStateChanged = Channels::PigmentAdded();
    ring.onPigmentRemoved = Channels::PigmentRemoved();

    auto& rotater = object.Add<AutomaticRotater>();
    rotater.normalSpeed = Works::NormalRingSpeed;
    rotater.fiverSpeed = Works::FastRingSpeed;
    rotater.speedTransitionSpeed = 5.0f;

    // The frame and the bands component receive the same two band materials, so what the component
    // does to them shows on the hub. Their order here is first merge, then second.
    BuildRingFrame(object, mix);
    auto& bands = object.Add<HubBands>();
    bands.ring = ring;
    bands.materials = {mix.firstBand, mix.secondBand};
    When(object, Channels::PigmentAdded()).Add(bands, &HubBands::Refresh);
    return ring;
}

/// Its target circles under the paint, unseen, and stirs it.
PigmentMixer& BuildMixer(SceneObject& parent, const MixMaterials& mix) {
    // Half of the empty height is 0.25, so the target stays below the surface even when the bucket
    // is at its emptiest.
    auto& object = parent.AddChild("Mixer", {.position = {0.0f, Works::EmptyHeight * 0.5f, 0.0f}});
    auto& stirrer = object.AddChild("Stirrer");

    auto& mixer = object.Add<PigmentMixer>();
    mixer.targetMaterial = mix.main;
    mixer.colorTransitionColor = 0.4f;
    mixer.mixerSpeed = 1.1f;
    mixer.splineController = stirrer.Add<SplineFollower>();
    // The path belongs to the mixer's object and the follower to its child. On the stirrer itself,
    // the path would be carried along by the movement it describes. Its radius is 1.27 * 0.55,
    // about 0.7, well inside the wall.
    mixer.splineController->SetPath(AddCircularPath(object, Works::PaintRadius * 0.55f));
    mixer.vescoTarget = stirrer.Add<FluidTarget>();
    mixer.vescoTarget->stir = 0.35f;
    mixer.vescoTarget->flow = 0.015f;
    return mixer;
}

PaintBox& BuildPaintBox(SceneObject& parent, const std::shared_ptr<Material>& fakeLiquid) {
    auto& paintBox = parent.AddChild("PaintBox").Add<PaintBox>();
    // The fluid's disc is drawn with this very material, so no link to the fluid object is needed
    // here.
    paintBox.targetMaterial = BucketPaint::Get().material;
    paintBox.fakeLiquidMaterial = fakeLiquid;
    paintBox.normalColorMultiply = 24.0f;
    paintBox.fiverColorMultiply = 12.0f;
    paintBox.startColor = Palette::White;
    return paintBox;
}

}  // namespace

void BuildPaintWorks(OvridGame::Levels::Level& level) {
    SceneObject& root = level.Owner();
    // Three separate materials, so that each can take its own colour. Copies of the struct still
    // point to the same three.
    const MixMaterials mix{PaintMaterial(), PaintMaterial(), PaintMaterial()};
    const auto fakeLiquid = MakeStillPaintMaterial(Palette::White);

    PigmentRay& ring = BuildRing(root, mix);
    PigmentMixer& mixer = BuildMixer(root, mix);
    PaintBox& paintBox = BuildPaintBox(root, fakeLiquid);
    BucketController& conveyor = BuildConveyor(root, mix, fakeLiquid);
    // Hung from the level's object and not from the ring, which carries the rotater.
    BuildGantry(root);

    ring.pigmentMixer = mixer;
    // The container is set while the conveyor is being built, so this line and the AddTarget call
    // below cannot move above BuildConveyor.
    ring.container = conveyor.vexaContainer;
    mixer.paintBox = paintBox;
    conveyor.vexaContainer->AddTarget(mixer.vescoTarget);

    level.pigmentRay = ring;
    level.pigmentMixer = mixer;
    level.paintBox = paintBox;
    level.bucketController = conveyor;
}

}  // namespace Content
