#pragma once

#include "framework/prelude.h"
#include "platform/graphics/mesh_renderer.h"

namespace Content {

/// Hides the fluid while the bucket that holds it is hidden. A sale during a step of the conveyor takes
/// the full bucket away before the fluid has moved to the next.
class HideWithBucket : public Component {
public:
    Ref<MeshRenderer> renderer;

private:
    void LateUpdate() override;
};

}  // namespace Content
