#pragma once

#include "platform/math/math.h"

// A component hears of the pointer by implementing these on an object that has a `Selectable`.
namespace Platform {

struct PointerEvent {
    Vec2 position;  ///< Pixels from the bottom left.
    Vec2 delta;     ///< Pixels moved since the last event of this press.
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Follows every press, wherever the pointer has gone, and even if the widget has been hidden since.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// After the release, if the pointer is still on the widget.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Whenever the pointer that pressed the widget moves.
class IPointerDragHandler {
public:
    virtual ~IPointerDragHandler() = default;
    virtual void OnPointerDrag(const PointerEvent& event) = 0;
};

}  // namespace Platform
