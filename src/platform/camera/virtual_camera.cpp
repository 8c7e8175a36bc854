/*
 * Computes the pose of a virtual camera from its follow target, look target and noise. The camera
 * joins the rig's roster while enabled, and the rig advances just the live one.
 */
#include "platform/camera/virtual_camera.h"

#include "platform/camera/camera_rig.h"
#include "platform/scene/scene_object.h"

namespace Platform {

Quat NoiseStage::Advance(float seconds) {
    // The phase stands still at zero gain, so the noise later resumes from where it stopped.
    if (amplitudeGain == 0.0f) return {};
    _phase += seconds * hertz * frequencyGain * 2.0f * Pi;
    // Waves whose periods share no small multiple read as random.
    const Vec3 slow = glm::sin(_phase * Vec3(1.0f, 0.83f, 0.61f));
    const Vec3 quick = glm::sin(_phase * Vec3(2.17f, 1.71f, 1.37f));
    // The weights add up to 1, so no axis turns further than degrees times amplitudeGain.
    return Euler((slow * 0.7f + quick * 0.3f) * degrees * amplitudeGain);
}

CameraPose VirtualCamera::Advance(float seconds) {
    Transform& self = GetTransform();
    if (follow && _followStage) self.SetPosition(follow->Position() + _followStage->followOffset);
    // Aims from the position just set, so following has to come first.
    if (lookAt) self.SetRotation(LookRotation(lookAt->Position() - self.Position()));
    const Quat shake = _noiseStage ? _noiseStage->Advance(seconds) : Quat{};
    // The shake goes into the returned pose and not into the transform, where it would add up from
    // frame to frame if there is no look target.
    return {self.Position(), self.Rotation() * shake, fieldOfView};
}

void VirtualCamera::OnEnable() {
    // Stages are looked up here only, so one added later is ignored until the camera is enabled
    // again.
    _followStage = Owner().Get<FollowStage>();
    _noiseStage = Owner().Get<NoiseStage>();
    Services::Get<CameraRig>().cameras.Add(*this);
}

void VirtualCamera::OnDisable() {
    Services::Get<CameraRig>().cameras.Remove(*this);
}

}  // namespace Platform
