/*
 * Drives the noise stage beside the virtual camera: a shake sets full gains at once, and `Update`
 * lowers them with the time left. A new shake replaces the running one.
 */
#include "services/camrig_shake.h"

#include "platform/camera/virtual_camera.h"
#include "platform/time/time.h"

namespace OvridGame::Managers {

void CamrigShake::OnCreate() {
    Singleton::OnCreate();
    _virtualCamera = Owner().Get<VirtualCamera>();
}

void CamrigShake::ShakeCamera(float frequency, float intensity, float time) {
    _startingIntensity = intensity;
    _startingFrequency = frequency;
    SetNoise(1.0f);
    _shakeTimer = time;
    _shakeTimerTotal = time;
}

void CamrigShake::Update() {
    if (_shakeTimer <= 0.0f) return;
    _shakeTimer -= Time::Delta();
    // With 0.025 of 0.1 seconds left, an intensity of 5 gives 1.25. The clamp makes the last step
    // end at exactly 0.
    SetNoise(Clamp01(_shakeTimer / _shakeTimerTotal));
}

void CamrigShake::SetNoise(float strength) {
    NoiseStage& noise = *_virtualCamera->Owner().Get<NoiseStage>();
    noise.amplitudeGain = _startingIntensity * strength;
    noise.frequencyGain = _startingFrequency * strength;
}

}  // namespace OvridGame::Managers
