/*
 * Polls the mouse and keeps one optional touch between requests. A request refreshes first: once
 * the interval has passed, the movement since the last refresh picks the phase, and without a
 * phase there is no touch.
 */
#include "framework/utilities/simulate_touch_with_mouse.h"

#include <cmath>

#include "platform/time/time.h"

namespace OvridGame::Utilities {
namespace {

constexpr float RefreshSeconds = 0.01f;
// Compared with a squared length, so a move under 0.1 pixel is stationary.
constexpr float LeastSquaredMove = 0.01f;

}  // namespace

const std::optional<Touch>& SimulateTouchWithMouse::FakeTouch() {
    Refresh();
    return _fakeTouch;
}

void SimulateTouchWithMouse::Refresh() {
    // The absolute difference lets a refresh through when the clock has gone back too.
    if (std::abs(Time::Now() - _lastUpdateTime) <= RefreshSeconds) return;
    _lastUpdateTime = Time::Now();

    const Vec3 position(Input::MousePosition(), 0.0f);
    const Vec3 delta = position - _prevMousePos;
    _prevMousePos = position;
    _fakeTouch = CreateTouch(GetPhase(delta), delta);
}

std::optional<TouchPhase> SimulateTouchWithMouse::GetPhase(Vec3 delta) {
    const ButtonState button = Input::MouseButton(0);
    // Tested before the movement, so a press gives Began however far the mouse went.
    if (button.pressed) return TouchPhase::Began;
    if (button.held)
        return glm::dot(delta, delta) < LeastSquaredMove ? TouchPhase::Stationary : TouchPhase::Moved;
    if (button.released) return TouchPhase::Ended;
    return std::nullopt;
}

std::optional<Touch> SimulateTouchWithMouse::CreateTouch(std::optional<TouchPhase> phase, Vec3 delta) {
    if (!phase) return std::nullopt;
    return Touch{.position = Input::MousePosition(),
                 .rawPosition = Input::MousePosition(),
                 .deltaPosition = Vec2(delta),
                 .deltaTime = Time::Delta(),
                 .tapCount = 1,
                 .phase = *phase,
                 .type = TouchType::Indirect};
}

}  // namespace OvridGame::Utilities
