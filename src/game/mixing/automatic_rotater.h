#pragma once

#include "framework/prelude.h"

namespace Game::Scripts::Mixora {

/// Spins its object about its own y axis, faster while the player taps. It turns by the frame, not by
/// the second, and so also while the game is paused.
class AutomaticRotater : public Component {
public:
    static constexpr float DegreesPerFrame = 20.0f;  ///< At a speed of 1.

    float normalSpeed = 0.0f;
    float fiverSpeed = 0.0f;
    float speedTransitionSpeed = 0.0f;  ///< The share of a change of speed made in a second.

    void TouchDetector_ClickStateChanged(bool release);

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    float _currentSpeed = 0.0f;
    float _targetSpeed = 0.0f;
};

}  // namespace Game::Scripts::Mixora
