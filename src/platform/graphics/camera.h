#pragma once

#include "platform/graphics/bounds.h"
#include "platform/math/ray.h"
#include "platform/scene/component.h"

namespace Platform {

/// Looks along its object's forward axis and fills the screen. Screen points are in pixels from the
/// bottom left; their z is the distance in front of the camera.
class Camera : public Component {
public:
    /// A narrower screen keeps the width of view of this one, and sees more above and below.
    static constexpr float NarrowestAspect = 9.0f / 16.0f;

    float fieldOfView = 26.0f;  ///< Vertical.
    float nearClip = 1.0f;
    float farClip = 200.0f;

    /// The first enabled camera, which is the one drawn from; or none.
    static Ref<Camera> Main();

    /// From the world to OpenGL's clip space.
    Mat4 ViewProjection() const;

    /// Starts at the camera.
    Ray ScreenPointToRay(Vec2 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

    bool IsInView(const Bounds& worldBounds) const { return Frustum(ViewProjection()).Touches(worldBounds); }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height of the view at a distance of 1.
    Vec2 HalfView() const;
};

}  // namespace Platform
