#pragma once

#include "examples/prelude.h"

namespace Examples {

// The road runs along z with its top at height 0. The runner starts at the origin.
inline constexpr float RoadWidth = 5.6f;
inline constexpr float FinishZ = 96.0f;
inline constexpr float RoadEndZ = FinishZ + 14.0f;

/// What is only to be looked at: the road with its finish arch, and the clouds below it.
void BuildRoad(SceneObject& parent);

/// Two posts and a beam across the road, for something to hang from.
void AddGantry(SceneObject& parent, Vec3 position, float height);

}  // namespace Examples
