#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace Platform {

/// A point that pours paint into, and stirs, the containers that list it. It acts while it is enabled, on
/// an active object, and dipped: inside a container's outline and at any depth below its surface.
///
/// A drop sets only `splash`, and need be under the surface for just one frame. A stirrer sets `stir`
/// and rides a path below the lowest level. A needle sets `flow`, and is shown while it is down.
class FluidTarget : public Component {
public:
    Color color = Color::White();  ///< Alpha is ignored.

    // Lengths and areas are in the container's local units.
    float radius = 0.12f;  ///< Of the spot on which new paint appears.
    float splash = 0.0f;   ///< Area covered by each dip, however short.
    float flow = 0.0f;     ///< Area covered per second while dipped.
    float stir = 0.0f;     ///< 0 to 1: how firmly it drags the paint along as it moves.
};

}  // namespace Platform
