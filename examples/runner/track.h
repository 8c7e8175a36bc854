#pragma once

#include "examples/prelude.h"

namespace Examples {

/// The level template: the road with all that is on it, and the runner.
void BuildTrack(SceneObject& root);

}  // namespace Examples
