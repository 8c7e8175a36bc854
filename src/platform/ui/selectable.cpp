/*
 * Compares its object with the current event system's selection, passes the pressed state on to
 * whatever dips, and takes pointer positions from pixels through canvas units to the widget's
 * centre.
 */
#include "platform/ui/selectable.h"

#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace Platform {

bool Selectable::IsSelected() const {
    const Ref<EventSystem> events = EventSystem::Current();
    return events && events->CurrentSelected().Get() == &Owner();
}

void Selectable::SetPressed(bool isPressed) {
    _isPressed = isPressed;
    (body ? *body : Rect()).isDipped = dips && isPressed;
}

Vec2 Selectable::LocalPoint(const PointerEvent& event) const {
    return Rect().ToLocal(Canvas::FromPixels(event.position));
}

}  // namespace Platform
