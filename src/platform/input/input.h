#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/service.h"
#include "platform/math/math.h"

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class TouchType { Direct, Indirect, Stylus };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 rawPosition;
    Vec2 deltaPosition;
    float deltaTime = 0.0f;
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
    float pressure = 0.0f;
    float maximumPossiblePressure = 0.0f;
    float radius = 0.0f;
    float radiusVariance = 0.0f;
    float altitudeAngle = 0.0f;
    float azimuthAngle = 0.0f;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Enter, Backspace, Escape,
};
// clang-format on

/// A key or button as one frame sees it.
struct ButtonState {
    bool held = false;
    bool pressed = false;   ///< Went down in this frame.
    bool released = false;  ///< Came up in this frame.
};

// What the device reports.
struct FingerEvent {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
};
struct MouseMoveEvent {
    Vec2 position;
};
struct MouseButtonEvent {
    int button;
    bool down;
};
struct WheelEvent {
    float notches;  ///< Positive away from the user.
};
struct KeyEvent {
    Key key;
    bool down;
};
struct TextEvent {
    std::string text;  ///< UTF-8.
};
using InputEvent =
    std::variant<FingerEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, KeyEvent, TextEvent>;

/// Fingers, mouse and keys as of this frame. Positions are in pixels from the bottom left. The first
/// finger down also counts as the mouse and its button 0.
class Input : public Service {
public:
    static constexpr FramePhase Phase = FramePhase::Input;
    static constexpr int MouseButtonCount = 3;

    /// True only once a finger has been seen, so that a laptop's mouse keeps working.
    static bool TouchSupported() { return State()._touchSeen; }
    /// In the order they began. A touch that ends is listed for that one last frame.
    static std::span<const Touch> Touches() { return State()._touches; }

    static Vec2 MousePosition() { return State()._mousePosition; }
    /// Throws for a button that does not exist.
    static ButtonState MouseButton(int button);
    static float WheelNotches() { return State()._wheelNotches; }

    static ButtonState KeyState(Key key) { return State()._keys[static_cast<std::size_t>(key)]; }
    /// Characters typed in this frame.
    static const std::string& TypedText() { return State()._typedText; }

    /// Gives a key a name for `NamedButton`.
    static void BindButton(std::string name, Key key);
    /// Throws for a name that has not been bound.
    static ButtonState NamedButton(std::string_view name);

    /// For the host. Events are seen from the next frame on, in order. A press and a release that come
    /// together are spread over two frames, so that nobody misses either.
    static void Feed(InputEvent event) { State()._queue.push_back(std::move(event)); }

    void Step() override;

private:
    static Input& State() { return Services::Get<Input>(); }

    // Each returns false to leave the event for the next frame.
    bool Apply(const FingerEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);

    std::vector<InputEvent> _queue;
    std::vector<Touch> _touches;
    std::optional<int> _firstFinger;
    bool _touchSeen = false;
    Vec2 _mousePosition;
    std::array<ButtonState, MouseButtonCount> _mouseButtons;
    float _wheelNotches = 0.0f;
    std::array<ButtonState, static_cast<std::size_t>(Key::Escape) + 1> _keys;
    std::string _typedText;
    std::map<std::string, Key, std::less<>> _bindings;
};

}  // namespace Platform
