/*
 * Works out the model's offset and scale anew from the drop's current position, so nothing carries
 * over between frames.
 */
#include "content/levels/dressing/drop_drift.h"

namespace Content {

void DropDrift::LateUpdate() {
    constexpr float FirstScale = 0.25f;
    constexpr float SwollenAt = 0.2f;
    const Vec3 position = GetTransform().Position();
    const float fallen = InverseLerp(startHeight, endHeight, position.y);
    model->SetLocalPosition(Vec3(position.x, 0.0f, position.z) * (-inwardShare * fallen));
    // Full size is reached a fifth of the way down; at 0.1 fallen the scale is 0.625.
    model->SetLocalScale(Vec3(Lerp(FirstScale, 1.0f, Clamp01(fallen / SwollenAt))));
}

}  // namespace Content
