#pragma once

#include "framework/prelude.h"

namespace Content {

/// The wall, the table top at y -0.08, the mat whose top is at y 0, and the pots and splashes round it.
void BuildTableScenery(SceneObject& parent);

}  // namespace Content
