#pragma once

#include <span>

#include "platform/math/math.h"

namespace Platform {

/// Interpolates in a square grid that is kept row by row. Its values lie at whole coordinates, and those
/// of its edge hold beyond it.
template <int Side>
float SampleGrid(std::span<const float> grid, Vec2 point) {
    const Vec2 at = glm::clamp(point, 0.0f, Side - 1.001f);
    const Vec2i cell(at);
    const Vec2 t = at - Vec2(cell);
    const int i = cell.y * Side + cell.x;
    return Lerp(Lerp(grid[i], grid[i + 1], t.x), Lerp(grid[i + Side], grid[i + Side + 1], t.x), t.y);
}

}  // namespace Platform
