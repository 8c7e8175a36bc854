#pragma once

#include "framework/prelude.h"
#include "game/mixing/bucket_controller.h"
#include "platform/graphics/material.h"

namespace Content {

/// Moves the belt's stripes along with the buckets that stand on it.
class BeltScroll : public Component {
public:
    Ref<Game::Scripts::Mixora::BucketController> conveyor;
    Ref<Material> material;
    float stripeLength = 1.0f;  ///< Of one pair, along x.

private:
    void LateUpdate() override;
};

}  // namespace Content
