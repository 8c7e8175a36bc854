#pragma once

#include <memory>

#include "content/levels/works/mix_materials.h"
#include "game/mixing/bucket_controller.h"

namespace Content {

/// Gives one of the conveyor's buckets its model, with the fake liquid where the conveyor looks for it.
void AddBucketModel(SceneObject& bucket, Game::Scripts::Mixora::BucketController& conveyor,
                    const MixMaterials& mix, std::shared_ptr<Material> fakeLiquid);

}  // namespace Content
