/*
 * Picks the enabled virtual camera of highest priority in each frame and copies its pose to the
 * main camera. When the choice changes, it blends from the last shown pose to the new camera's
 * pose, which keeps advancing meanwhile. With no virtual camera the main camera is left as it is.
 */
#include "platform/camera/camera_rig.h"

#include "platform/graphics/camera.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace Platform {

void CameraRig::Step() {
    VirtualCamera* best = nullptr;
    cameras.ForEach([&](VirtualCamera& each) {
        // On equal priority the camera visited last wins.
        if (!best || each.priority >= best->priority) best = &each;
    });
    if (!best) return;
    if (best != _live.Get()) {
        // The first view of a scene is a cut. A change in mid-glide starts from where the view is.
        _blendLeft = _live ? BlendSeconds : 0.0f;
        // Still the pose of the previous frame, so it must be taken before Advance overwrites it
        // below.
        _blendFrom = _shown;
        _live = best;
    }

    _shown = best->Advance(Time::RealDelta());
    _blendLeft = std::max(_blendLeft - Time::RealDelta(), 0.0f);
    if (_blendLeft > 0.0f) {
        // With 0.45 of the 0.6 seconds left, a quarter has passed and the eased weight is about
        // 0.16.
        const float t = glm::smoothstep(0.0f, 1.0f, 1.0f - _blendLeft / BlendSeconds);
        _shown = {Lerp(_blendFrom.position, _shown.position, t),
                  Nlerp(_blendFrom.rotation, _shown.rotation, t),
                  Lerp(_blendFrom.fieldOfView, _shown.fieldOfView, t)};
    }

    if (const Ref<Camera> camera = Camera::Main()) {
        camera->GetTransform().SetPosition(_shown.position);
        camera->GetTransform().SetRotation(_shown.rotation);
        camera->fieldOfView = _shown.fieldOfView;
    }
}

}  // namespace Platform
