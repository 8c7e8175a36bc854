/*
 * Assembles the liquid area on the table: a leaning plane with a holder for containers, and a
 * syringe that is dragged across it. The moving parts are nested, with a carriage that slides, a
 * body inside it that dips, and a needle inside the body that is the fluid target. The factory
 * ties them together, holding the container entries, the effector and the liquid object, while the
 * syringe points back at the factory. Syringe and liquid object share the one needle.
 */
#include "content/table/liquid_area.h"

#include "content/containers/container_assets.h"
#include "content/containers/container_model.h"
#include "content/models/model.h"
#include "content/scenes/stage.h"
#include "content/table/aim_marker.h"
#include "content/table/syringe_model.h"
#include "game/liquid_area/effector_object.h"
#include "game/liquid_area/liquid_factory.h"
#include "game/liquid_area/liquid_object.h"
#include "platform/assets/resources.h"
#include "platform/fluid/fluid_target.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/touch_drag.h"

namespace Content {
namespace {

using Game::Scripts::Mixora::Syringe;
using namespace Game::Scripts::Mixora::LiquidArea;

// Of the needle's tip, above the container's middle plane.
constexpr float RaisedHeight = 0.95f;
// Pressing therefore lowers the body by 0.65, from 0.95 to 0.3, while the carriage stays at its
// own height.
constexpr float DippedHeight = 0.3f;

/// Slides over the container's leaning plane, and stands upright on it.
SceneObject& AddCarriage(SceneObject& plane) {
    auto& carriage = plane.AddChild("Syringe", {.position = {ContainerMouth, 0.0f}});
    // Sets the world rotation, which cancels the lean that the carriage would inherit from the
    // plane.
    carriage.transform.SetRotation(Quat());
    carriage.Add<Rigidbody>().isKinematic = true;

    auto& drag = carriage.Add<TouchDrag>();
    // Taken from the plane because the carriage itself is upright. Both limits below have a z of
    // 0, so dragging cannot lift the carriage off the plane.
    drag.planeNormal = plane.transform.Forward();
    drag.minPosition = {-1.7f, -1.4f, 0.0f};
    drag.maxPosition = {1.7f, 1.7f, 0.0f};
    return carriage;
}

FluidTarget& AddNeedle(SceneObject& body) {
    auto& needle = body.AddChild("Needle", {.active = false}).Add<FluidTarget>();
    needle.radius = 0.2f;
    needle.flow = 1.25f;  // Five or six loads fill a large container.
    needle.stir = 1.0f;
    return needle;
}

Transform& AddProbe(SceneObject& carriage) {
    const auto ring =
        std::make_shared<Mesh>(MeshBuilder()
                                   .Add(SoftDisc(), Palette::Ink.WithAlpha(0.45f), {.scale = Vec3(0.09f)})
                                   .Add(Torus(0.17f, 0.022f, 28, 6), Palette::White.WithAlpha(0.9f))
                                   .Build());
    // Sits at the raised needle's height but on the carriage, so the line is cast from the same
    // height even while the body dips.
    auto& probe = carriage.AddChild("RayPoint", {.position = {0.0f, RaisedHeight, 0.0f}});
    auto& marker = probe.Add<AimMarker>();
    marker.mark = AddModel(probe, "Mark", ring, DecalMaterial()).transform;
    // Limited to containers, so that the mark ignores other colliders and drops to the ground
    // height beside a container.
    marker.layers = Layers::Mask(ContainerLayer);
    return probe.transform;
}

Syringe& AddSyringe(SceneObject& carriage) {
    auto& syringe = carriage.Add<Syringe>();
    syringe.literBySyringe = 10.0f;
    syringe.fullSyringePrice = 90.0f;
    syringe.syringeInjectDuration = 1.2f;
    syringe.syringeMovingDuration = 0.18f;
    syringe.localSyringeRelease = {0.0f, RaisedHeight, 0.0f};
    syringe.localSyringePress = {0.0f, DippedHeight, 0.0f};
    syringe.liquidObjectLayerMask = Layers::Mask(ContainerLayer);
    syringe.tovoDragTranslateRb = carriage.Get<TouchDrag>();
    syringe.rayPoint = AddProbe(carriage);

    // Starts in the released pose. The quarter turn about x points the body's z axis up, so
    // lengths along the syringe are measured on z.
    auto& body = carriage.AddChild(
        "Body",
        {.position = syringe.localSyringeRelease, .rotation = {-90.0f, 0.0f, 0.0f}, .scale = Vec3(0.84f)});
    // `AddEffector` later reads `syringe.syringeModel`, which nothing else here sets, so the model
    // has to be built before it.
    BuildSyringeModel(body, syringe);
    syringe.vescoTarget = AddNeedle(body);
    return syringe;
}

/// Dents the jelly under the syringe: a little while it is dragged, more while it injects.
EffectorObject& AddEffector(Syringe& syringe) {
    auto& object = syringe.Owner().AddChild("Effector");
    auto& reach = object.Add<SphereCollider>();
    // A trigger reports overlaps without pushing on what it touches.
    reach.isTrigger = true;
    reach.radius = 0.7f;

    auto& effector = object.Add<EffectorObject>();
    effector.pressureForce = 30.0f;
    // Hangs from the model and not from the effector's own object, so it follows the dip as well
    // as the drag.
    effector.effectorPoint =
        syringe.syringeModel->Owner().AddChild("EffectorPoint", {.position = {0.0f, 0.0f, 0.45f}}).transform;
    return effector;
}

}  // namespace

LiquidFactory& BuildLiquidArea(Scene& scene) {
    auto& area = scene.Add("LiquidArea", {.position = TableOrigin});
    auto& plane = area.AddChild("Plane", ContainerPlane);
    auto& factory = area.Add<LiquidFactory>();
    factory.containerHolder = plane.AddChild("ContainerHolder").transform;
    // The shop makes its cards from these entries, so the area must be built before
    // `BuildPlayCanvas` runs.
    factory.liquidItemProps = Resources::Load<ContainerCatalogue>(ContainerCatalogue::DefaultName)->entries;

    Syringe& syringe = AddSyringe(AddCarriage(plane));
    syringe.liquidFactory = factory;
    factory.effectorObject = AddEffector(syringe);
    factory.liquidObject = area.Add<LiquidObjectItems::LiquidObject>();
    factory.liquidObject->vescoTarget = syringe.vescoTarget;
    return factory;
}

}  // namespace Content
