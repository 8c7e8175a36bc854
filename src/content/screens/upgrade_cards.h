#pragma once

#include "framework/prelude.h"

namespace Content {

struct PlayManagers;

/// The row of the Speed, Paint and Merge cards, handed to the `IncrementalManager` in that order.
SceneObject& AddUpgradeCards(SceneObject& parent, const PlayManagers& managers);

}  // namespace Content
