#pragma once

#include "framework/prelude.h"

namespace Game::Scripts::Mixora {
class VirtualFeedbackManager;
}

namespace Content {

/// A pooled amount of income with its coin.
void BuildIncomeText(SceneObject& root);

/// Tells the manager, which is still being built, where the amounts start and how they rise.
void PlaceIncomeText(Game::Scripts::Mixora::VirtualFeedbackManager& feedback);

}  // namespace Content
