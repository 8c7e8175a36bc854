#pragma once

#include <span>
#include <vector>

#include "content/containers/svg_outline.h"

namespace Content {

/// How far inside an outline each point of a container's drawing is; negative outside. Points and
/// distances are in the drawing's units: 100 across, y down.
class DistanceField {
public:
    /// Of the outline without what those in `cover` take away. Its corners come out a little rounded.
    explicit DistanceField(const Outline& outline, std::span<const Outline> cover = {});

    float At(Vec2 point) const;
    /// Points inwards, and is about 1 long.
    Vec2 Gradient(Vec2 point) const;

private:
    std::vector<float> _distances;
};

}  // namespace Content
