#pragma once

#include "framework/prelude.h"
#include "platform/scene/layers.h"

namespace Content {

/// Lays a mark on whatever is straight below this object, to show where it points.
class AimMarker : public Component {
public:
    Ref<Transform> mark;  ///< Faces along its own y axis.
    LayerMask layers = Layers::All;
    float groundHeight = 0.0f;  ///< World y of the mark when nothing is hit.

private:
    void LateUpdate() override;
};

}  // namespace Content
