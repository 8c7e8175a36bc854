#pragma once

#include <memory>
#include <string>

#include "platform/math/math.h"

struct SDL_Window;

namespace Host {

/// A window whose OpenGL ES 3 context is current for as long as it lives.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Portrait, and resizable. Throws a line for the player when there is no display or no OpenGL.
    Window(const std::string& title, Kind kind);

    /// Larger than the size in points on a dense display.
    Platform::Vec2i PixelSize() const;
    /// The unit of the mouse's positions.
    Platform::Vec2i PointSize() const;

    void Present() const;

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace Host
