#pragma once

#include "framework/prelude.h"
#include "game/mixing/bucket_controller.h"
#include "platform/graphics/mesh_renderer.h"

namespace Content {

/// Paint that spreads over a bucket's rim as the bucket fills, and keeps its colour once it has moved on.
class PaintRun : public Component {
public:
    Ref<Game::Scripts::Mixora::BucketController> conveyor;
    Ref<SceneObject> bucket;
    Ref<SceneObject> fakeLiquid;  ///< Shows when the bucket has been filled.
    Ref<Material> paint;          ///< Where the colour comes from.
    float startsAt = 0.0f;        ///< The share of a full bucket at which it appears.

private:
    void OnCreate() override;
    void LateUpdate() override;

    Ref<MeshRenderer> _renderer;
    float _size = 0.0f;
};

}  // namespace Content
