#pragma once

#include "platform/math/color.h"

namespace Platform {

/// The colours of the bands in one paint. They turn a little round the colour wheel as well as growing
/// lighter and darker, as thinned and thickened paint does, which keeps them from looking chalky or grey.
struct PaintTones {
    Color dark;
    Color own;
    Color light;

    /// All three are opaque.
    static PaintTones Of(Color paint);
};

}  // namespace Platform
