#pragma once

#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"

namespace Host {

/// The pixels of a drawn frame.
struct Picture {
    Platform::Vec2i size;
    std::vector<Platform::Color32> pixels;  ///< Row by row from the bottom.

    /// From the bottom left, like pointer positions.
    Platform::Color At(Platform::Vec2i point) const {
        return pixels.at(point.y * size.x + point.x).ToColor();
    }
};

/// The real renderer with no display: for tests and measurements. One at a time.
class Offscreen {
public:
    struct Cost {
        int drawCalls = 0;
        int triangles = 0;
    };

    Offscreen();
    ~Offscreen();

    /// Draws the running application at the screen size of its environment, and waits for the last pixel.
    Cost Draw();

    /// Draws it and reads it back.
    Picture Capture();

private:
    struct Device;

    std::unique_ptr<Device> _device;
};

}  // namespace Host
