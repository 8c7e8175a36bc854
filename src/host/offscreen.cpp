/*
 * Draws frames into a renderbuffer of its own instead of a window's surface, and can read them
 * back. Draw renders at the application's current screen size, and Capture builds on it.
 */
#include "host/offscreen.h"

#include "host/drawing/frame_renderer.h"
#include "host/window.h"
#include "platform/application.h"

namespace Host {

using namespace Platform;

// The window comes first, so it is made before the renderer and the OpenGL objects and destroyed
// after them.
struct Offscreen::Device {
    Window window{"Offscreen", Window::Kind::Offscreen};
    FrameRenderer renderer;
    Gl::Framebuffer screen;
    Gl::Renderbuffer color;
    Vec2i size;
};

Offscreen::Offscreen() : _device(std::make_unique<Device>()) {}

Offscreen::~Offscreen() = default;

Offscreen::Cost Offscreen::Draw() {
    const Vec2i size = Application::Current().Surroundings().screenSize;
    // Storage is made anew when the size differs from that of the last frame.
    if (std::exchange(_device->size, size) != size) {
        glBindRenderbuffer(GL_RENDERBUFFER, _device->color.Id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, _device->screen.Id());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _device->color.Id());
    }
    _device->renderer.Draw(_device->screen.Id());
    glFinish();
    if (const GLenum error = glGetError()) Log::Error("OpenGL error {:#x} while drawing", error);
    const Gl::DrawCount drawn = Gl::TakeDrawCount();
    return {drawn.calls, drawn.triangles};
}

Picture Offscreen::Capture() {
    Draw();
    const Vec2i size = _device->size;
    Picture picture{size, std::vector<Color32>(static_cast<std::size_t>(size.x) * size.y)};
    // The renderbuffer has no alpha, so pixels are read as opaque.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

}  // namespace Host
