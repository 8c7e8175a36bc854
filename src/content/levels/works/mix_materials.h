#pragma once

#include <memory>

#include "framework/prelude.h"
#include "platform/graphics/material.h"

namespace Content {

/// The paints of one level that follow what is on its ring.
struct MixMaterials {
    std::shared_ptr<Material> main;        ///< The mix itself.
    std::shared_ptr<Material> firstBand;   ///< The shade of pigments merged once.
    std::shared_ptr<Material> secondBand;  ///< The shade of those merged twice.
};

}  // namespace Content
