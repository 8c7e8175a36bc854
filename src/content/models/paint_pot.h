#pragma once

#include "framework/prelude.h"

namespace Content {

/// An open pot of that paint, for decoration: about 1 across and 0.7 high, standing on its origin.
SceneObject& AddPaintPot(SceneObject& parent, Color paint, const Placement& placement);

}  // namespace Content
