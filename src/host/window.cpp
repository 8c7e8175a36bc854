#include "host/window.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

namespace Host {
namespace {

using namespace Platform;

constexpr int FirstWidth = 540;
constexpr int FirstHeight = 960;
constexpr int TitleBarAllowance = 48;

[[noreturn]] void ThrowNoDisplay() {
    throw std::runtime_error("there is no display to open a window on");
}

/// With no display SDL falls back, unasked, on a driver that shows nothing.
bool IsInvisibleByAccident() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && !(asked && *asked);
}

/// A software renderer takes and frees megabytes for every frame. Handed back to the system each time,
/// they would have to be faulted in again, which takes milliseconds.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

Vec2i FirstSize() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.h >= FirstHeight) return {FirstWidth, FirstHeight};
    const int height = room.h - TitleBarAllowance;
    return {height * FirstWidth / FirstHeight, height};
}

}  // namespace

Window::Video::Video(Kind kind) {
    // Each pointer is reported once, as what it is; `Input` makes the first finger a mouse itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (kind == Kind::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowNoDisplay();
    if (IsInvisibleByAccident()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ThrowNoDisplay();
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, Kind kind)
    : _video(kind), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    KeepFreedMemory();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The scene has a target of its own.

    const Vec2i size = kind == Kind::OnScreen ? FirstSize() : Vec2i(1);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));

    if (kind == Kind::OnScreen) SDL_SetWindowMinimumSize(_window.get(), FirstWidth / 3, FirstHeight / 3);
    SDL_GL_SetSwapInterval(0);  // The loop keeps its own pace, whatever the display's.
}

Vec2i Window::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2i Window::PointSize() const {
    Vec2i size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void Window::Present() const {
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace Host
