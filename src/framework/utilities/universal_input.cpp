/*
 * Answers touch queries from the touch screen or, without one, from the mouse, and passes button
 * queries straight to the platform. `Touches` makes the choice, and the count and the indexed
 * lookup both build on it.
 */
#include "framework/utilities/universal_input.h"

#include "framework/utilities/simulate_touch_with_mouse.h"

namespace OvridGame::Utilities::UniversalInput {

bool TouchSupported() {
    return Input::TouchSupported();
}

std::optional<Touch> FakeTouch() {
    return SimulateTouchWithMouse::Instance().FakeTouch();
}

int touchCount() {
    return static_cast<int>(Touches().size());
}

Touch GetTouch(int index) {
    // Without a touch screen any index becomes 0, but the check below still throws while the mouse
    // gives no touch.
    if (!TouchSupported()) index = 0;
    if (index < 0 || index >= touchCount()) throw ArgumentOutOfRangeError("index", "There is no such touch");
    return Touches()[static_cast<std::size_t>(index)];
}

std::span<const Touch> Touches() {
    if (TouchSupported()) return Input::Touches();
    // Kept as a reference because the span points into the service's own touch; a local copy would
    // be gone on return.
    const std::optional<Touch>& touch = SimulateTouchWithMouse::Instance().FakeTouch();
    return touch ? std::span(&*touch, 1) : std::span<const Touch>();
}

bool GetButton(std::string_view buttonName) {
    return Input::NamedButton(buttonName).held;
}

bool GetButtonDown(std::string_view buttonName) {
    return Input::NamedButton(buttonName).pressed;
}

bool GetButtonUp(std::string_view buttonName) {
    return Input::NamedButton(buttonName).released;
}

bool GetMouseButton(int button) {
    return Input::MouseButton(button).held;
}

bool GetMouseButtonDown(int button) {
    return Input::MouseButton(button).pressed;
}

bool GetMouseButtonUp(int button) {
    return Input::MouseButton(button).released;
}

}  // namespace OvridGame::Utilities::UniversalInput
