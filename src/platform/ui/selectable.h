#pragma once

#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

/// Makes its object's rectangle take the pointer: a press on it selects the object, goes to the pointer
/// handlers among the object's components, and reaches nothing behind it. On its own it is a backdrop.
class Selectable : public Component {
public:
    bool interactable = true;    ///< When false, as on a progress bar, a press goes to what is behind it.
    bool dips = false;           ///< While it is pressed.
    Ref<RectTransform> body;     ///< What dips, when that is more than the widget itself.
    bool takesSelection = true;  ///< When false, a press clears the selection, as one on the scene does.

    bool IsPressed() const { return _isPressed; }
    bool IsSelected() const;

protected:
    /// Where the pointer is, from the widget's centre.
    Vec2 LocalPoint(const PointerEvent& event) const;
    RectTransform& Rect() const { return *Owner().Get<RectTransform>(); }

private:
    friend class EventSystem;

    void SetPressed(bool isPressed);

    bool _isPressed = false;
};

}  // namespace Platform
