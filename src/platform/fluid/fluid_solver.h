#pragma once

#include "platform/scene/component.h"

namespace Platform {

class FluidContainer;

/// Keeps one container's paint moving. It may be on the container's object or on any other. It does no
/// work while the paint is at rest or the container is out of the camera's view.
class FluidSolver : public Component {
public:
    Ref<FluidContainer> container;
    float swirl = 1.0f;  ///< How strongly disturbed paint curls into small whirls.
    float spin = 0.0f;   ///< How strongly it turns about the middle as a whole.

    /// For the fluid service: lets the dipped targets pour, and moves the paint on.
    void Advance(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsInView() const;
    void FollowTargets();
    void Pour(float seconds);
};

}  // namespace Platform
