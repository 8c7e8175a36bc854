#pragma once

#include <optional>

#include "framework/prelude.h"
#include "platform/core/service.h"
#include "platform/input/input.h"

namespace OvridGame::Utilities {

/// Makes a touch out of mouse button 0. It looks at the mouse only when asked, and at most once in
/// 0.01 s of game time: all who ask in a frame get the same touch, and in a pause the last one stays.
class SimulateTouchWithMouse : public Service {
public:
    static SimulateTouchWithMouse& Instance() { return Services::Get<SimulateTouchWithMouse>(); }

    const std::optional<Touch>& FakeTouch();

    /// `delta` is how far the mouse has moved, in pixels.
    static std::optional<TouchPhase> GetPhase(Vec3 delta);
    static std::optional<Touch> CreateTouch(std::optional<TouchPhase> phase, Vec3 delta);

private:
    void Refresh();

    float _lastUpdateTime = 0.0f;
    Vec3 _prevMousePos;
    std::optional<Touch> _fakeTouch;
};

}  // namespace OvridGame::Utilities
