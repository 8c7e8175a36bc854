#pragma once

#include "examples/prelude.h"
#include "platform/scene/scene_object.h"

// The things that are carried. Each stands on its origin.
namespace Examples {

/// From one unit to the next above it in a stack.
inline constexpr float UnitHeight = 0.42f;

void BuildDrop(SceneObject& root);
void BuildCoin(SceneObject& root);

/// A drop that waits on the ground to be picked up.
void BuildLooseDrop(SceneObject& root);

}  // namespace Examples
