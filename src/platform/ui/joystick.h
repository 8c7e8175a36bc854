#pragma once

#include <string>
#include <string_view>

#include "platform/ui/selectable.h"

namespace Platform {

/// An on-screen stick. A press anywhere in its rectangle puts the base under the pointer, and dragging
/// tilts the knob. It selects nothing, so such a press counts as a touch of the scene.
class Joystick : public Selectable,
                 public IPointerDownHandler,
                 public IPointerDragHandler,
                 public IPointerUpHandler {
public:
    std::string joystickName;
    Ref<Transform> base;  ///< A child; goes back to its place on release.
    Ref<Transform> knob;  ///< A child of the base.
    float reach = 56.0f;  ///< How far the knob goes, in canvas units.

    Joystick() { takesSelection = false; }

    /// The joystick of that name, enabled or not, or none.
    static Ref<Joystick> Find(std::string_view name);

    /// Each switches the joystick's object. A disabled joystick reads 0.
    void EnableJoystick() { Owner().SetActive(true); }
    void DisableJoystick() { Owner().SetActive(false); }

    /// -1 to 1, to the right and up; together never longer than 1.
    float HorizontalAxis() const { return _tilt.x; }
    float VerticalAxis() const { return _tilt.y; }

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { LetGo(); }
    void OnDisable() override { LetGo(); }
    void LetGo();

    Vec2 _tilt;
    Vec3 _shift;  ///< Of the base, from its place to the press.
    bool _isHeld = false;
};

}  // namespace Platform
