#pragma once

#include "examples/prelude.h"
#include "platform/scene/scene_object.h"

// Each has its origin where the porter stands to use it, and its bulk behind that.
namespace Examples {

/// A producer, which fills a pallet with drops.
void BuildPump(SceneObject& root);

/// A crafter, which takes drops from one pallet and puts coins on another.
void BuildPress(SceneObject& root);

/// The plot on which the press is built.
void BuildPressSlot(SceneObject& root);

}  // namespace Examples
