#pragma once

#include "framework/core/singleton.h"
#include "framework/prelude.h"

namespace Platform {
class VirtualCamera;
}

namespace OvridGame::Managers {

/// Shakes the virtual camera on its own object, which needs a noise stage.
class CamrigShake : public Utilities::Singleton<CamrigShake> {
public:
    /// Dies away linearly over `time` seconds; with 0 it never does.
    void ShakeCamera(float frequency, float intensity, float time);

private:
    void OnCreate() override;
    void Update() override;

    void SetNoise(float strength);

    Ref<VirtualCamera> _virtualCamera;
    float _shakeTimer = 0.0f;
    float _shakeTimerTotal = 0.0f;
    float _startingIntensity = 0.0f;
    float _startingFrequency = 0.0f;
};

}  // namespace OvridGame::Managers
