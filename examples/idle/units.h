#pragma once

#include "content/models/model.h"
#include "examples/prelude.h"

// The things that are carried. Each stands on its origin.
namespace Examples {

/// From one unit to the next above it in a stack.
inline constexpr float UnitHeight = 0.42f;

/// A drop of radius 1, with its round end about the origin.
MeshData DropShape();

void BuildDrop(SceneObject& root);
void BuildCoin(SceneObject& root);

/// A drop that waits on the ground to be picked up.
void BuildLooseDrop(SceneObject& root);

}  // namespace Examples
