#pragma once

#include "platform/application.h"
#include "platform/math/math.h"

namespace Platform {

/// In pixels, and at least 1 each way, so that it can be divided by.
inline Vec2 ScreenSize() {
    return glm::max(Application::Current().Surroundings().screenSize, Vec2i(1));
}

}  // namespace Platform
