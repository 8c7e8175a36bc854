#pragma once

#include "platform/math/math.h"

namespace Host {

/// What the main camera sees in this frame.
struct View {
    Platform::Mat4 viewProjection;
    Platform::Vec3 eye;
    Platform::Vec2i size;  ///< Pixels.
};

}  // namespace Host
