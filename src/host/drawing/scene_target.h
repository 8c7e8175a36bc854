#pragma once

#include "host/gl/gl.h"
#include "platform/math/math.h"

namespace Host {

/// Where the 3D scene is drawn: colour and depth, with four samples a pixel where the device has them.
/// The interface does not need those, and is far cheaper to draw once they have been averaged.
class SceneTarget {
public:
    /// Binds it, as large as `screen` and in its format.
    void Begin(GLuint screen, Platform::Vec2i size);

    /// Averages it into `screen`, and binds that.
    void Resolve(GLuint screen) const;

private:
    Gl::Framebuffer _framebuffer;
    Gl::Renderbuffer _color;
    Gl::Renderbuffer _depth;
    Platform::Vec2i _size;
};

}  // namespace Host
