#pragma once

#include "platform/math/math.h"

namespace Platform {

struct Ray {
    Vec3 origin;
    Vec3 direction = Axis::Forward;  ///< Of unit length.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace Platform
