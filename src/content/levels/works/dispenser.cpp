/*
 * Builds one dispenser of the ring: a pigment that follows a path, a nozzle, a body with a model
 * for each merge level, and a splash target at the height of the bucket's rim. BuildDispenser
 * creates the pigment and the fit first, then passes them to the helpers, which add child objects
 * and store references to them in both. The body must be set on the fit before the models are
 * added, since they are hung under it.
 */
#include "content/levels/works/dispenser.h"

#include <cmath>

#include "content/levels/dressing/dispenser_fit.h"
#include "content/levels/works/dispenser_models.h"
#include "content/levels/works/layout.h"
#include "content/models/model.h"
#include "framework/settings/game_settings.h"
#include "game/mixing/automatic_rotater.h"
#include "game/mixing/colors.h"
#include "game/mixing/pigment.h"
#include "platform/assets/resources.h"
#include "platform/fluid/fluid_target.h"
#include "platform/spline/spline_follower.h"

namespace Content {
namespace {

using namespace Game::Scripts::Mixora;

/// Where a drop lands, seen from its dispenser (x towards the hub, z along the ring), which has turned on
/// at `ringSpeed` while the drop fell.
Vec3 LandingPlace(float ringSpeed) {
    constexpr float FramesPerSecond = 60.0f;
    // The fall is measured to paint halfway between empty and full: 2.95 - 0.725 = 2.225. The drip
    // speed is read when the dispenser is built, so a later change does not move these places.
    constexpr float UsualFall = Works::NozzleHeight - Lerp(Works::EmptyHeight, Works::FullHeight, 0.5f);
    const float seconds = UsualFall / Game::Settings::GameSettings::Current()->dripSpeed;
    const float turned = Radians(ringSpeed * AutomaticRotater::DegreesPerFrame * FramesPerSecond * seconds);
    // Without any turn the result is x 0.3, the step from the ring's radius of 1.25 in to 0.95.
    // After a turn of 10 degrees it is about x 0.31 and z -0.16, behind the dispenser, which has
    // moved on.
    return {Works::RingRadius - Works::LandingRadius * std::cos(turned), 0.0f,
            -Works::LandingRadius * std::sin(turned)};
}

void AddSplash(Pigment& pigment) {
    pigment.normalEffectorPosition = LandingPlace(Works::NormalRingSpeed);
    pigment.fiverEffectorPosition = LandingPlace(Works::FastRingSpeed);
    // The y is the rim seen from the ring, 1.0 - 3.36 = -2.36, and the splash object starts there.
    pigment.targetPointTarget = Vec2(0.0f, Works::RimHeight) - Works::RingHeight;

    auto& splash =
        pigment.Owner().AddChild("Splash", {.position = {0.0f, pigment.targetPointTarget.y, 0.0f}});
    pigment.dripTransform = splash.transform;
    pigment.vescoTarget = splash.Add<FluidTarget>();
    pigment.vescoTarget->splash = 0.06f;
}

void AddModels(Pigment& pigment, DispenserFit& fit) {
    // This sits inside the fit's body, so the scale that the pigment drives multiplies the body's
    // own instead of overwriting it.
    auto& body = fit.body->Owner().AddChild("Models");
    pigment.scaleObjectTransform = body.transform;
    for (const DispenserModel& model : DispenserModels()) {
        // Trim and glass are children of the paint, so switching that one object shows or hides
        // the whole size. All sizes start hidden.
        auto& paint = AddModel(body, model.name, model.paint, PaintMaterial(), {.active = false});
        AddModel(paint, "Trim", model.trim, PlasticMaterial());
        AddModel(paint, "Glass", model.glass, GlassMaterial(Palette::DispenserGlass, 0.95f, 0.55f));
        // Renderers and socket heights are pushed together, so that one merge level indexes both
        // lists.
        pigment.targetMeshRenderers.push_back(paint.Get<MeshRenderer>());
        fit.socketHeights.push_back(model.socketHeight);
    }

    auto& pipe =
        AddModel(body, "FeedPipe", FeedPipeMesh(), Striped(PaintMaterial(), FeedPipeStripes, Palette::White));
    pigment.pipeMeshRenderer = pipe.Get<MeshRenderer>();
}

void BuildDispenser(SceneObject& root) {
    auto& pigment = root.Add<Pigment>();
    pigment.colors = Resources::Load<Colors>(Colors::DefaultName);
    pigment.splineController = root.Add<SplineFollower>();
    // The ring's path runs clockwise, so with z along it the dispenser's x points to the hub.
    // LandingPlace and the bend of the feed pipe rely on that.
    pigment.splineController->facesForward = true;
    pigment.dripSpawnPoint =
        root.AddChild("Nozzle", {.position = {0.0f, -Works::NozzleDrop, 0.0f}}).transform;

    auto& fit = root.Add<DispenserFit>();
    fit.pigment = pigment;
    fit.body = root.AddChild("Body", {.scale = Vec3(0.1f)}).transform;
    AddModels(pigment, fit);
    AddSplash(pigment);
}

}  // namespace

Template& DispenserTemplate() {
    return Resources::Obtain<Template>("Works/Dispenser",
                                       [](Template& dispenser) { dispenser.build = BuildDispenser; });
}

}  // namespace Content
