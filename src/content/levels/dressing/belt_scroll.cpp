/*
 * Every frame the active bucket's x, divided by the stripe length, becomes the material's panner
 * value, so travelling one stripe length changes it by exactly 1.
 */
#include "content/levels/dressing/belt_scroll.h"

#include "platform/spline/spline_follower.h"

namespace Content {

void BeltScroll::LateUpdate() {
    const SplineFollower& bucket = *conveyor->buckets.at(Game::Scripts::Mixora::BucketController::ActiveSlot);
    material->SetFloat(ShaderProperty::Panner, -bucket.GetTransform().Position().x / stripeLength);
}

}  // namespace Content
