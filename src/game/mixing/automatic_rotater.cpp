/*
 * Turns an object every frame at a speed that eases towards a target, which TouchStateRelease
 * switches between normalSpeed and fiverSpeed.
 */
#include "game/mixing/automatic_rotater.h"

#include "game/mixing/touch_detector.h"
#include "platform/time/time.h"

namespace Game::Scripts::Mixora {

void AutomaticRotater::OnStart() {
    _currentSpeed = _targetSpeed = normalSpeed;
    TouchDetector::TouchStateRelease.Add(*this, &AutomaticRotater::TouchDetector_ClickStateChanged);
}

void AutomaticRotater::Update() {
    // Clamping the share to 1 keeps a long frame from overshooting the target: 4 * 0.5 s gives 2,
    // used as 1.
    _currentSpeed = Lerp(_currentSpeed, _targetSpeed, Clamp01(speedTransitionSpeed * Time::Delta()));
    GetTransform().Rotate(Axis::Up, _currentSpeed * DegreesPerFrame);
}

void AutomaticRotater::OnDestroy() {
    TouchDetector::TouchStateRelease.Remove(*this);
}

void AutomaticRotater::TouchDetector_ClickStateChanged(bool release) {
    _targetSpeed = release ? normalSpeed : fiverSpeed;
}

}  // namespace Game::Scripts::Mixora
