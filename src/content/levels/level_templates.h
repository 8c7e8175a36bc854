#pragma once

#include "content/levels/works/income_text.h"

namespace Content {

/// Registers "Levels/Workshop", "Levels/Rooftop" and "Levels/Seaside", and what their works draw from the
/// pools: "Pools/Drip" and "Pools/VirtualFeedback". A level needs the assets "Colors" and "GameSettings".
void AddLevelTemplates();

}  // namespace Content
