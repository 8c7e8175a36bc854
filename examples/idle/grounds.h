#pragma once

#include "examples/prelude.h"
#include "platform/scene/scene_object.h"

namespace Examples {

/// How far the camera looks down. Whatever is to face it leans back as far.
inline constexpr float ViewPitch = 48.0f;

/// The layer of scenery that fades while it hides the porter.
inline constexpr int FadingLayer = 8;

/// The floor, with its top at y 0, and the rail that keeps the porter on it.
void BuildGrounds(SceneObject& root);

void BuildWall(SceneObject& root);

}  // namespace Examples
