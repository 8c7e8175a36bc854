/*
 * Moves boxes by a matrix and tests them against the six planes of a view, whose normals point
 * inwards.
 */
#include "platform/graphics/bounds.h"

namespace Platform {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Bounds moved{.center = Vec3(matrix * Vec4(center, 1.0f))};
    for (int axis = 0; axis < 3; ++axis) moved.extents += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return moved;
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    // A point is inside when x, y and z in clip space lie between -w and w, which gives two planes
    // for each.
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        const Vec3 inward(plane);
        return glm::dot(inward, bounds.center) + plane.w + glm::dot(glm::abs(inward), bounds.extents) >= 0.0f;
    });
}

}  // namespace Platform
