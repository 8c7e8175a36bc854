#pragma once

#include "framework/prelude.h"
#include "platform/camera/virtual_camera.h"
#include "platform/scene/scene.h"

namespace Content {

/// The paint works stand at the world's origin, and the table of the liquid area here.
inline const Vec3 TableOrigin{32.0f, 0.0f, 0.0f};

struct Stage {
    Ref<VirtualCamera> worksCamera;  ///< Live at the start.
    Ref<VirtualCamera> tableCamera;
};

/// Adds the real camera, the two virtual ones and the table's scenery.
Stage BuildStage(Scene& scene);

}  // namespace Content
