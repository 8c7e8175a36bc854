#pragma once

#include <limits>
#include <optional>

#include "platform/scene/scene_object.h"

namespace Platform {

/// Lets the first finger, or the mouse, slide this object's `Rigidbody` across a plane. The body moves as
/// far as the finger does, wherever on the screen that is, so the hand need not cover it.
///
/// A drag starts with a press made while the body is in view. Disabling the component ends it; doing so
/// in the `Update` of the frame of the press is early enough to keep the body still.
class TouchDrag : public Component {
public:
    Vec3 planeNormal = Axis::Up;  ///< In world space. The plane passes through the body.
    /// The corners of the box that the body's local position is kept in.
    Vec3 minPosition{std::numeric_limits<float>::lowest()};
    Vec3 maxPosition{std::numeric_limits<float>::max()};

private:
    void LateUpdate() override;
    void OnDisable() override { _lastPointer.reset(); }

    void Slide(Vec2 from, Vec2 to);

    std::optional<Vec2> _lastPointer;  ///< Set during a drag.
};

}  // namespace Platform
