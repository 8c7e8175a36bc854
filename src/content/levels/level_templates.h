#pragma once

#include "framework/prelude.h"

namespace Game::Scripts::Mixora {
class VirtualFeedbackManager;
}

namespace Content {

/// Registers "Levels/Workshop", "Levels/Rooftop" and "Levels/Seaside", the templates that they use, and
/// "Pools/Drip" and "Pools/VirtualFeedback". Building one needs the assets "Colors" and "GameSettings".
void AddLevelTemplates();

/// Gives the manager, which is still being built, the place and the rise of the floating income text.
void PlaceIncomeText(Game::Scripts::Mixora::VirtualFeedbackManager& feedback);

}  // namespace Content
