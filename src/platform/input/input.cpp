/*
 * Turns a queue of raw events into input that holds still for a whole step. `Step` clears what
 * lasts one step only, then applies events in order until an `Apply` returns false. That event and
 * those behind it wait for the next step, so a press and release that arrive together show up in
 * two successive steps.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/time/time.h"

namespace Platform {
namespace {

bool HasChanged(ButtonState button) {
    return button.pressed || button.released;
}

bool Switch(ButtonState& button, bool down) {
    // A repeat of the present state is used up without a second press or release.
    if (button.held == down) return true;
    // One change a step: the caller keeps the event for the next one.
    if (HasChanged(button)) return false;
    button = {.held = down, .pressed = down, .released = !down};
    return true;
}

}  // namespace

ButtonState Input::MouseButton(int button) {
    return State()._mouseButtons.at(static_cast<std::size_t>(button));
}

void Input::BindButton(std::string name, Key key) {
    State()._bindings.insert_or_assign(std::move(name), key);
}

ButtonState Input::NamedButton(std::string_view name) {
    const auto binding = State()._bindings.find(name);
    if (binding == State()._bindings.end()) {
        throw std::invalid_argument(fmt::format("No input button is named \"{}\"", name));
    }
    return KeyState(binding->second);
}

void Input::Step() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
        touch.deltaTime = Time::RealDelta();
    }
    // Leaves `held` alone and clears `pressed` and `released`.
    for (ButtonState& button : _mouseButtons) button = {.held = button.held};
    for (ButtonState& key : _keys) key = {.held = key.held};
    _wheelNotches = 0.0f;
    _typedText.clear();

    const auto apply = [this](const auto& event) { return Apply(event); };
    auto next = _queue.begin();
    while (next != _queue.end() && std::visit(apply, *next)) ++next;
    _queue.erase(_queue.begin(), next);
}

bool Input::Apply(const FingerEvent& event) {
    auto touch = std::ranges::find(_touches, event.fingerId, &Touch::fingerId);
    if (touch == _touches.end()) {
        // A finger whose start was not seen is ignored.
        if (event.phase != TouchPhase::Began) return true;
        // Only a finger that lands while no other is down drives the mouse. If the first lifts
        // while a second stays, neither the second nor a third landing beside it takes over.
        if (std::ranges::all_of(_touches, &Touch::IsOver)) {
            if (HasChanged(_mouseButtons[0])) return false;
            _firstFinger = event.fingerId;
        }
        _touchSeen = true;
        touch = _touches.insert(touch, {.fingerId = event.fingerId,
                                        .position = event.position,
                                        .rawPosition = event.position,
                                        .tapCount = 1,
                                        .pressure = 1.0f,
                                        .maximumPossiblePressure = 1.0f});
    } else {
        // A start or an end stays visible for a full step before the same finger can change again.
        if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
        // Several moves in one step add up: 3 and then 4 pixels make 7.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
    }

    if (_firstFinger == event.fingerId) {
        _mousePosition = event.position;
        Switch(_mouseButtons[0], !touch->IsOver());
        if (touch->IsOver()) _firstFinger.reset();
    }
    return true;
}

bool Input::Apply(const MouseMoveEvent& event) {
    // A press or release is seen where it happened.
    if (HasChanged(_mouseButtons[0]) && event.position != _mousePosition) return false;
    _mousePosition = event.position;
    return true;
}

bool Input::Apply(const MouseButtonEvent& event) {
    // Used up rather than refused, as a refused event would block the queue for good.
    if (event.button < 0 || event.button >= MouseButtonCount) return true;
    return Switch(_mouseButtons[static_cast<std::size_t>(event.button)], event.down);
}

bool Input::Apply(const WheelEvent& event) {
    _wheelNotches += event.notches;
    return true;
}

bool Input::Apply(const KeyEvent& event) {
    // Editing keys must not overtake the characters typed before them.
    if (!_typedText.empty() && event.key >= Key::Enter) return false;
    return Switch(_keys[static_cast<std::size_t>(event.key)], event.down);
}

bool Input::Apply(const TextEvent& event) {
    // A step does not record whether text or key came first, so text that follows one of these
    // waits for the next.
    if (KeyState(Key::Backspace).pressed || KeyState(Key::Enter).pressed) return false;
    _typedText += event.text;
    return true;
}

}  // namespace Platform
