/*
 * Passes a click sent by the event system on to whoever has added a call to `onClick`.
 */
#pragma once

#include "platform/core/callbacks.h"
#include "platform/ui/selectable.h"

namespace Platform {

class Button : public Selectable, public IPointerClickHandler {
public:
    Callbacks<> onClick;

    Button() { dips = true; }

private:
    void OnPointerClick(const PointerEvent& /*event*/) override { onClick.Invoke(); }
};

}  // namespace Platform
