#pragma once

#include "framework/prelude.h"
#include "platform/scene/scene.h"

namespace Content {

/// A canvas that shows the logo on the backdrop colour.
SceneObject& BuildSplashScreen(Scene& scene);

}  // namespace Content
