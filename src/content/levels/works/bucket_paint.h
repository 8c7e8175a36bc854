#pragma once

#include <memory>

#include "framework/prelude.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/scene/template.h"

namespace Content {

/// The template of the active bucket's fluid. Every copy has the same material, so that the paint box
/// keeps its hold on a fluid that has been replaced.
class BucketPaint : public Template {
public:
    std::shared_ptr<Material> material;
    std::shared_ptr<Mesh> disc;

    static BucketPaint& Get();

    /// Where, in a bucket, an object must be for `disc` to lie at that height.
    static Placement SurfaceAt(float height);
};

}  // namespace Content
