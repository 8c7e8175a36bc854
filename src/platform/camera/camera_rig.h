#pragma once

#include "platform/camera/virtual_camera.h"
#include "platform/core/roster.h"

namespace Platform {

/// Puts the main camera where the live virtual camera is, and glides there when another goes live.
/// It runs on real time, so also while the game is paused.
class CameraRig : public Service {
public:
    static constexpr FramePhase Phase = FramePhase::CameraRig;

    Roster<VirtualCamera> cameras;

    void Step() override;

private:
    static constexpr float BlendSeconds = 0.6f;

    Ref<VirtualCamera> _live;
    CameraPose _shown;
    CameraPose _blendFrom;
    float _blendLeft = 0.0f;
};

}  // namespace Platform
