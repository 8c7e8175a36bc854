#pragma once

#include "framework/prelude.h"

namespace Content {

/// A pooled drop of paint: a glossy teardrop with a droplet trailing it.
void BuildDrop(SceneObject& root);

}  // namespace Content
