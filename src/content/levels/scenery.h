#pragma once

#include "framework/prelude.h"

// The three settings of the paint works: the ground at y -0.75, and all that stands behind z 3.4.
namespace Content {

void BuildWorkshopScenery(SceneObject& parent);
void BuildRooftopScenery(SceneObject& parent);
void BuildSeasideScenery(SceneObject& parent);

}  // namespace Content
