#pragma once

#include <memory>

#include "content/levels/works/mix_materials.h"
#include "game/mixing/bucket_controller.h"

namespace Content {

/// The belt with its five buckets, and the fluid in the middle one.
Game::Scripts::Mixora::BucketController& BuildConveyor(SceneObject& parent, const MixMaterials& mix,
                                                       const std::shared_ptr<Material>& fakeLiquid);

}  // namespace Content
