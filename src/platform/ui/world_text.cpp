/*
 * Enters itself in the roster when enabled and leaves it when disabled.
 */
#include "platform/ui/world_text.h"

#include "platform/core/roster.h"

namespace Platform {

void WorldText::OnEnable() {
    Services::Get<Roster<WorldText>>().Add(*this);
}

void WorldText::OnDisable() {
    Services::Get<Roster<WorldText>>().Remove(*this);
}

}  // namespace Platform
