#pragma once

#include <string_view>
#include <vector>

#include "content/containers/distance_field.h"

namespace Content {

/// What a container's mesh, paint and picture are all made from.
class ContainerShape : public Asset {
public:
    /// The shape of a drawing in `assets/`, worked out when first asked for. Each group in the drawing is
    /// a chamber, and a later one takes the place where two overlap.
    static const ContainerShape& Of(std::string_view file);

    std::vector<DistanceField> chambers;

    /// The chamber that the point is in, or is nearest to.
    const DistanceField& ChamberAt(Vec2 point) const;
    float DepthAt(Vec2 point) const { return ChamberAt(point).At(point); }
};

}  // namespace Content
