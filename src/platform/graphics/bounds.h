#pragma once

#include <array>

#include "platform/math/math.h"

namespace Platform {

/// A box along the axes.
struct Bounds {
    Vec3 center;
    Vec3 extents;  ///< Half the size.

    /// The smallest such box round this one once it has been moved.
    Bounds Transformed(const Mat4& matrix) const;
};

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// May also be true for a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace Platform
