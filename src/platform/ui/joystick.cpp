/*
 * Turns a press and its drags into a tilt, measured from where the press put the base. Release and
 * disabling share one way out, which acts once per press and puts base and knob back.
 */
#include "platform/ui/joystick.h"

#include "platform/scene/find.h"

namespace Platform {

Ref<Joystick> Joystick::Find(std::string_view name) {
    for (const Ref<Joystick>& joystick : FindAllOfType<Joystick>(Search::IncludeInactive)) {
        if (joystick->joystickName == name) return joystick;
    }
    return {};
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    _isHeld = true;
    _shift = Vec3(LocalPoint(event), 0.0f) - base->LocalPosition();
    base->SetLocalPosition(base->LocalPosition() + _shift);
}

void Joystick::OnPointerDrag(const PointerEvent& event) {
    if (!_isHeld) return;
    const Vec2 pull = LocalPoint(event) - Vec2(base->LocalPosition());
    // With a reach of 56, a pull of 28 gives a tilt of 0.5, and a pull of 112 is divided by its
    // own length and gives 1.
    _tilt = pull / std::max(glm::length(pull), reach);
    knob->SetLocalPosition(Vec3(_tilt * reach, 0.0f));
}

void Joystick::LetGo() {
    if (!std::exchange(_isHeld, false)) return;
    _tilt = {};
    base->SetLocalPosition(base->LocalPosition() - _shift);
    knob->SetLocalPosition({});
}

}  // namespace Platform
