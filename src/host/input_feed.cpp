/*
 * Turns SDL events into the events that Input takes. Mouse positions come in window points and
 * finger positions as shares of the window; both leave as pixels measured from the bottom left.
 * Keys without a counterpart are dropped, while unknown mouse buttons are passed on as -1.
 */
#include "host/input_feed.h"

#include <optional>

#include <SDL.h>

#include "platform/input/input.h"

namespace Host {
namespace {

using namespace Platform;

std::optional<Key> KeyOf(SDL_Keycode code) {
    // SDL's letter codes are consecutive, so 'c' gives 2. The cast relies on Key beginning with
    // the letters in the same order.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(code - SDLK_a);
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

// Right comes before middle here, unlike in SDL's own numbering.
int ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

void FeedInput(const SDL_Event& event, Vec2i pointSize, Vec2i pixelSize) {
    // SDL measures from the top left.
    const auto toPixels = [&](Vec2 share) { return Vec2(share.x, 1.0f - share.y) * Vec2(pixelSize); };
    // Dividing by the size in points gives a share of the window, whatever the pixel density. In a
    // window of 800 x 600 points and 1600 x 1200 pixels, (200, 150) becomes (0.25, 0.25) and then
    // (400, 900).
    const auto moveMouse = [&](int x, int y) {
        Input::Feed(MouseMoveEvent{toPixels(Vec2(x, y) / Vec2(pointSize))});
    };
    const auto finger = [&](TouchPhase phase) {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        Input::Feed(FingerEvent{static_cast<int>(touch.fingerId), phase, toPixels({touch.x, touch.y})});
    };

    switch (event.type) {
        case SDL_MOUSEMOTION: return moveMouse(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes first, so that the press or release counts where it happened even
            // if no motion event came before.
            moveMouse(event.button.x, event.button.y);
            return Input::Feed(
                MouseButtonEvent{ButtonOf(event.button.button), event.type == SDL_MOUSEBUTTONDOWN});
        case SDL_MOUSEWHEEL: return Input::Feed(WheelEvent{event.wheel.preciseY});
        case SDL_FINGERDOWN: return finger(TouchPhase::Began);
        case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
        case SDL_FINGERUP: return finger(TouchPhase::Ended);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.sym))
                Input::Feed(KeyEvent{*key, event.type == SDL_KEYDOWN});
            return;
        case SDL_TEXTINPUT: return Input::Feed(TextEvent{event.text.text});
        default: return;
    }
}

}  // namespace Host
