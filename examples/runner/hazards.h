#pragma once

#include "examples/prelude.h"

namespace Examples {

/// Puts one obstacle of each type on the road. Every one of them can be dodged.
void BuildHazards(SceneObject& parent);

}  // namespace Examples
