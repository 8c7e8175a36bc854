/*
 * Makes the template for a bucket's fluid and works out where its surface lies. Get supplies one
 * material and one disc, and the build function puts a container, a solver and that disc on the
 * object it is given, posed for the empty height. The build function reads the disc and the
 * material back through Get, so both must be filled in before it runs.
 */
#include "content/levels/works/bucket_paint.h"

#include "content/levels/dressing/hide_with_bucket.h"
#include "content/levels/works/layout.h"
#include "content/models/model.h"
#include "game/mixing/bucket_controller.h"
#include "platform/assets/resources.h"
#include "platform/fluid/fluid_container.h"
#include "platform/fluid/fluid_solver.h"
#include "platform/fluid/paint_surface.h"

namespace Content {
namespace {

/// A little wider than the bucket is inside, so that no gap shows at the wall.
constexpr float DiscRadius = Works::PaintRadius + 0.01f;

void BuildFluid(SceneObject& root) {
    const Placement empty = BucketPaint::SurfaceAt(Works::EmptyHeight);
    root.transform.SetLocalPosition(empty.position);
    root.transform.SetLocalRotation(Euler(empty.rotation));
    root.transform.SetLocalScale(empty.scale);

    auto& container = root.Add<FluidContainer>();
    container.size = 2.0f * DiscRadius;
    container.hasBasePaint = true;
    auto& solver = root.Add<FluidSolver>();
    solver.container = container;
    solver.swirl = 0.85f;
    solver.spin = 0.55f;
    root.Add<HideWithBucket>().renderer =
        ShowMesh(root, BucketPaint::Get().disc, BucketPaint::Get().material);
}

}  // namespace

BucketPaint& BucketPaint::Get() {
    return Resources::Obtain<BucketPaint>("Works/BucketPaint", [](BucketPaint& paint) {
        paint.material = MakeLiquidMaterial();
        paint.disc = MakePaintDisc(DiscRadius);
        paint.build = BuildFluid;
    });
}

// The turn of -90 degrees about x sends local z upwards, so a point at z 1 ends at Lift + (height
// - Lift), which is the height asked for. Only the z scale depends on the height.
Placement BucketPaint::SurfaceAt(float height) {
    constexpr float Lift = Game::Scripts::Mixora::BucketController::LiquidLift;
    return {.position = {0.0f, Lift, 0.0f},
            .rotation = {-90.0f, 0.0f, 0.0f},
            .scale = {1.0f, 1.0f, height - Lift}};
}

}  // namespace Content
