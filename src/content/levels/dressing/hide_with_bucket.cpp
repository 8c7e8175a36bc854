/*
 * Every frame the renderer takes over the active state of the model found under this object's
 * parent.
 */
#include "content/levels/dressing/hide_with_bucket.h"

#include "game/mixing/bucket_controller.h"

namespace Content {

void HideWithBucket::LateUpdate() {
    const Transform& model =
        GetTransform().Parent()->Child(Game::Scripts::Mixora::BucketController::ModelChild);
    renderer->SetEnabled(model.Owner().IsActive());
}

}  // namespace Content
