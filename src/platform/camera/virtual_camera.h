#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace Platform {

/// Beside a `VirtualCamera`: keeps it at an offset from what it follows.
class FollowStage : public Component {
public:
    Vec3 followOffset;  ///< Along the world's axes.
};

/// Beside a `VirtualCamera`: shakes the view while the amplitude gain is above 0.
class NoiseStage : public Component {
public:
    float amplitudeGain = 0.0f;
    float frequencyGain = 1.0f;
    float degrees = 0.2f;  ///< The widest turn, at an amplitude gain of 1.
    float hertz = 4.0f;    ///< At a frequency gain of 1.

    /// Moves the noise on and gives the turn of the view.
    Quat Advance(float seconds);

private:
    float _phase = 0.0f;
};

struct CameraPose {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 0.0f;
};

/// A point of view. The `CameraRig` gives the real camera that of the enabled one with the highest
/// priority; among equals, the one enabled last. Its stages are added to its object before it is enabled.
class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<Transform> follow;  ///< With none, or with no `FollowStage`, it stays where it is put.
    Ref<Transform> lookAt;  ///< With none it keeps its rotation.
    float fieldOfView = 26.0f;

    /// For the rig: moves the object after its targets and gives the view, shake included.
    CameraPose Advance(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<FollowStage> _followStage;
    Ref<NoiseStage> _noiseStage;
};

}  // namespace Platform
