/*
 * Converts between the world, the screen and clip space, and lists enabled cameras in a roster
 * from which `Main` takes the first. The conversions share `HalfView`, so picking agrees with
 * drawing.
 */
#include "platform/graphics/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/core/roster.h"
#include "platform/device/screen.h"

namespace Platform {

Ref<Camera> Camera::Main() {
    Camera* first = nullptr;
    Services::Get<Roster<Camera>>().ForEach([&](Camera& camera) {
        if (!first) first = &camera;
    });
    return first;
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfView() * nearClip;
    Mat4 projection = glm::frustumRH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    // The camera looks along its own +z, so the column that takes z is negated to suit a
    // projection made for -z.
    projection[2] = -projection[2];  // OpenGL looks down -z.
    const Transform& eye = GetTransform();
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(eye.Rotation())), -eye.Position());
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 eye = GetTransform().Position();
    return {eye, Normalized(ScreenToWorldPoint({point, farClip}) - eye)};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Vec2 across = (Vec2(point) / ScreenSize() * 2.0f - 1.0f) * HalfView();
    return GetTransform().Position() + GetTransform().Rotation() * (Vec3(across, 1.0f) * point.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 seen = glm::conjugate(GetTransform().Rotation()) * (world - GetTransform().Position());
    // A point level with the eye has no direction to divide out, so it lands mid-screen with depth
    // 0.
    const Vec2 across = seen.z == 0.0f ? Vec2{} : Vec2(seen) / (HalfView() * seen.z);
    return {(across + 1.0f) * 0.5f * ScreenSize(), seen.z};
}

void Camera::OnEnable() {
    Services::Get<Roster<Camera>>().Add(*this);
}

void Camera::OnDisable() {
    Services::Get<Roster<Camera>>().Remove(*this);
}

Vec2 Camera::HalfView() const {
    const Vec2 screen = ScreenSize();
    const float aspect = screen.x / screen.y;
    // At an aspect of 0.45 the width is held at that of 0.5625, so the height grows by 0.5625 /
    // 0.45 = 1.25.
    const float halfWidth = std::tan(Radians(fieldOfView) * 0.5f) * std::max(aspect, NarrowestAspect);
    return {halfWidth, halfWidth / aspect};
}

}  // namespace Platform
