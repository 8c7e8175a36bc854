/*
 * Assembles the belt, its buckets on a straight path, the rails and hoods around them, and the
 * fluid in the active bucket. BuildConveyor creates the controller first and hangs everything else
 * under its object. The buckets must exist before the fluid, which is added as a child of one of
 * them, and the fluid's components are then handed to the controller together with the limits of
 * its height and scale.
 */
#include "content/levels/works/conveyor.h"

#include <cmath>

#include "content/levels/dressing/belt_scroll.h"
#include "content/levels/setting.h"
#include "content/levels/works/bucket.h"
#include "content/levels/works/bucket_paint.h"
#include "content/levels/works/layout.h"
#include "content/models/model.h"
#include "platform/fluid/fluid_container.h"
#include "platform/fluid/fluid_solver.h"
#include "platform/spline/spline_follower.h"

namespace Content {
namespace {

using Game::Scripts::Mixora::BucketController;

constexpr float EndSlotX = 2.0f * Works::BucketSpacing;
constexpr float BeltLength = Setting::Right - Setting::Left;
constexpr float BeltMiddle = Lerp(Setting::Left, Setting::Right, 0.5f);
constexpr float RailZ = 1.46f;
/// A whole number of them fits between two buckets, so that the belt looks the same after every step.
constexpr float ChevronLength = Works::BucketSpacing / 5.0f;
constexpr float RisePerPigment = 0.008f;  ///< Of a full bucket, for each drip.

/// Its v counts chevrons.
MeshData Belt() {
    // The belt is two strips that meet at z 0, because the pattern bends there. A single strip
    // would have vertices only at its edges, where the absolute z is equal, and the chevrons would
    // come out as straight bars.
    MeshBuilder halves;
    for (const float side : {-0.5f, 0.5f})
        halves.Add(Plane({BeltLength, RailZ}), Palette::White,
                   {.position = {BeltMiddle, 0.0f, side * RailZ}});
    MeshData belt = halves.Build();
    // The slant comes from adding 0.36 of the distance from the middle line. At x 0 the middle has
    // v 0, while the edge at z 1.46 has 0.526 / 0.644, about 0.82 of a chevron further on.
    for (std::size_t i = 0; i < belt.vertices.size(); ++i)
        belt.uvs[i].y = (belt.vertices[i].x + 0.36f * std::abs(belt.vertices[i].z)) / ChevronLength;
    return belt;
}

MeshData Rails() {
    MeshBuilder rails;
    const MeshData stud = Lathe(Arc({}, 0.1f, 0.0f, 90.0f, 2), 12);
    // Twelve studs, 0.8 apart. The half step keeps them symmetrical about the middle, from x -4.4
    // to 4.4, and the z offset of 0.09 is half the rail's depth, which puts them on its front
    // face.
    for (int i = -6; i < 6; ++i) {
        rails.Add(stud, Palette::White,
                  {.position = {0.8f * (i + 0.5f), -0.16f, -RailZ - 0.09f},
                   .rotation = {-90.0f, 0.0f, 0.0f},
                   .scale = {1.0f, 0.55f, 1.0f}});
    }
    const MeshData rail = RoundedBox({BeltLength, 0.42f, 0.18f}, 0.07f, 1);
    for (const float z : {-RailZ, RailZ})
        rails.Add(rail, Palette::Rail, {.position = {BeltMiddle, -0.13f, z}});
    const MeshData leg = RoundedBox({0.32f, 0.6f, 0.28f}, 0.06f, 1);
    for (const float x : {-2.27f, 2.27f})
        rails.Add(leg, Palette::Violet, {.position = {x, Setting::FloorY + 0.28f, 0.1f - RailZ}});
    return rails.Build();
}

/// A housing over the belt. On a wide screen, one at each end slot hides the buckets that wrap round.
MeshData Hood() {
    constexpr Vec3 Size{3.3f, 2.5f, 3.5f};
    constexpr float Middle = Setting::FloorY + Size.y * 0.5f;
    const Vec3 facingFront{-90.0f, 0.0f, 0.0f};

    MeshBuilder hood;
    hood.Add(RoundedBox(Size, 0.3f), Palette::Rail, {.position = {0.0f, Middle, 0.0f}});
    // The opening is not cut out. This box is 0.02 proud of the housing at each side, so that it
    // shows as a tunnel mouth, and its top at 1.32 clears the bucket's rim at 1.0.
    hood.Add(RoundedBox({Size.x + 0.04f, 1.4f, 2.0f * RailZ}, 0.05f, 1), Palette::Piston,
             {.position = {0.0f, 0.62f, 0.0f}});
    hood.Add(RoundedBox({Size.x - 0.9f, 0.3f, Size.z - 0.9f}, 0.15f), Palette::Violet,
             {.position = {0.0f, Setting::FloorY + Size.y, 0.0f}});
    // Set 0.02 in front of the housing's face, so that the glass does not share a plane with it
    // and flicker.
    const Vec3 porthole{0.0f, Middle, -Size.z * 0.5f - 0.02f};
    hood.Add(Torus(0.55f, 0.1f, 24, 6), Palette::Gold, {.position = porthole, .rotation = facingFront});
    hood.Add(Disc(0.55f), Palette::DispenserGlass, {.position = porthole, .rotation = facingFront});
    return hood.Build();
}

void AddMachinery(BucketController& conveyor) {
    SceneObject& object = conveyor.Owner();
    // The model and the scroll must hold this same material, or the scroll would have no hold on
    // the belt that is drawn.
    const auto rubber = Striped(FlatMaterial(Palette::Belt), 1.0f, Palette::BeltStripe);
    auto& scroll = AddModel(object, "Belt", SharedMesh("Belt", Belt), rubber).Add<BeltScroll>();
    scroll.conveyor = conveyor;
    scroll.material = rubber;
    scroll.stripeLength = ChevronLength;

    AddModel(object, "Rails", SharedMesh("Rails", Rails), MatteMaterial());
    for (const float x : {-EndSlotX, EndSlotX})
        AddModel(object, "Hood", SharedMesh("Hood", Hood), MatteMaterial(), {.position = {x, 0.0f, 0.0f}});
}

void AddFluid(BucketController& conveyor) {
    BucketPaint& paint = BucketPaint::Get();
    auto& fluid = conveyor.buckets[BucketController::ActiveSlot]->Owner().AddChild(std::string(paint.Name()));
    // The container and the solver exist only once the template has been built into the object, so
    // the two Get calls below must come after this.
    paint.build(fluid);
    conveyor.liquidContainerProto = paint;
    conveyor.vexaContainer = fluid.Get<FluidContainer>();
    conveyor.vescoSolver = fluid.Get<FluidSolver>();

    conveyor.minHeight = Works::EmptyHeight;
    conveyor.maxHeight = Works::FullHeight;
    conveyor.liquidStartScale = BucketPaint::SurfaceAt(Works::EmptyHeight).scale;
    conveyor.minScale = conveyor.liquidStartScale.z;
    conveyor.maxScale = BucketPaint::SurfaceAt(Works::FullHeight).scale.z;
    // LiquidLift cancels out of the difference, which leaves 0.95 - 0.5 = 0.45. Each drip is
    // therefore worth 0.008 * 0.45 = 0.0036 of scale, and 125 of them span the range from empty to
    // full.
    conveyor.normalScaleMultiply = RisePerPigment * (conveyor.maxScale - conveyor.minScale);
    conveyor.resetScaleTransitionDuration = 0.4f;
}

}  // namespace

BucketController& BuildConveyor(SceneObject& parent, const MixMaterials& mix,
                                const std::shared_ptr<Material>& fakeLiquid) {
    auto& object = parent.AddChild("Conveyor");
    auto& conveyor = object.Add<BucketController>();
    conveyor.movingDuration = 0.6f;
    conveyor.bucketPositions = {1.0f, 0.75f, 0.5f, 0.25f, 0.0f};

    auto& path = object.Add<Spline>();
    path.SetPoints({{-EndSlotX, 0.0f, 0.0f}, {EndSlotX, 0.0f, 0.0f}});
    // The path is 12.88 long, so a step of 0.25 is 3.22, one bucket spacing. The buckets are
    // stored in the same order as their positions, from the right end to the left, with the middle
    // one at x 0.
    for (const float position : conveyor.bucketPositions) {
        auto& bucket = object.AddChild("Bucket");
        AddBucketModel(bucket, conveyor, mix, fakeLiquid);
        auto& follower = bucket.Add<SplineFollower>();
        follower.SetPath(path);
        follower.SetPosition(position);
        conveyor.buckets.emplace_back(follower);
    }
    AddFluid(conveyor);
    AddMachinery(conveyor);
    return conveyor;
}

}  // namespace Content
