/*
 * Copies the machine's state to the label and marks after each frame's updates.
 */
#include "examples/fsm/state_display.h"

namespace Examples {

void StateDisplay::LateUpdate() {
    const auto current = machine->CurrentState();
    label->SetText(current ? current->ToString() : "");
    for (const Mark& mark : marks) mark.object->SetActive(mark.state == current);
}

}  // namespace Examples
