#pragma once

#include "platform/core/service.h"
#include "platform/math/color.h"
#include "platform/math/math.h"

namespace Platform {

/// The light on everything, and what shows where there is nothing. The light is bright and soft, so
/// that a surface shows close to its own colour.
class Lighting : public Service {
public:
    Color sky{0.82f, 0.83f, 0.90f, 1.0f};     ///< Falls on what faces up.
    Color ground{0.80f, 0.76f, 0.88f, 1.0f};  ///< Falls on what faces down.
    Color sun{0.26f, 0.24f, 0.15f, 1.0f};
    Vec3 towardsSun{-0.50f, 0.72f, -0.48f};

    // From the top of the screen to the bottom. Two equal colours cost nothing to draw.
    Color backdropTop = Color::Hex(0xB7D6FF);
    Color backdropBottom = Color::Hex(0xB7D6FF);
};

}  // namespace Platform
