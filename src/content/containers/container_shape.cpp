/*
 * Builds one distance field per outline of a drawing and keeps the result as a resource under the
 * drawing's path.
 */
#include "content/containers/container_shape.h"

#include "content/asset_files.h"
#include "platform/assets/resources.h"

namespace Content {

const ContainerShape& ContainerShape::Of(std::string_view file) {
    return Resources::Obtain<ContainerShape>(file, [&](ContainerShape& shape) {
        const std::vector<Outline> outlines = ReadSvgOutlines(AssetText(file));
        // Of three outlines, the first loses what the second and third cover, and the last stays
        // whole.
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            shape.chambers.emplace_back(outlines[i], std::span(outlines).subspan(i + 1));
        }
    });
}

const DistanceField& ContainerShape::ChamberAt(Vec2 point) const {
    // Needs at least one chamber, which the reader of outlines guarantees.
    return *std::ranges::max_element(chambers, {},
                                     [&](const DistanceField& field) { return field.At(point); });
}

}  // namespace Content
