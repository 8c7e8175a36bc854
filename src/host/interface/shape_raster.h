#pragma once

#include <array>

#include "host/interface/bitmap.h"
#include "platform/ui/shape.h"

namespace Host {

/// One axis of a shape's bitmap. Its two ends are kept pixel for pixel and its middle is squeezed, so
/// that a large panel takes no more of the atlas than a button does.
struct Slices {
    std::array<float, 4> pixels;  ///< Where the three pieces begin and end, from the shape's corner.
    std::array<float, 4> texels;  ///< The same in the bitmap.

    float PixelAt(float texel) const;
};

/// A shape at one size on the screen.
class ShapeRaster {
public:
    /// `size` is in pixels; `density` is the pixels to one unit of the shape's own lengths.
    ShapeRaster(const Platform::Shape& shape, Platform::Vec2i size, float density);

    const Slices& Across() const { return _across; }
    const Slices& Up() const { return _up; }

    Bitmap Draw() const;

private:
    /// Premultiplied, at a point counted from the shape's corner.
    Platform::Color ColorAt(Platform::Vec2 point) const;

    Platform::Shape _shape;
    Platform::Vec2 _size;
    float _density;
    float _radius;
    Slices _across;
    Slices _up;
};

}  // namespace Host
