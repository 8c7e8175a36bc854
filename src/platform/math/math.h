#pragma once

#include <algorithm>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees unless a name says otherwise.
namespace Platform {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< The identity by default.
using Mat4 = glm::mat4;  ///< The identity by default.

inline constexpr float Pi = std::numbers::pi_v<float>;

namespace Axis {
inline const Vec3 Right{1.0f, 0.0f, 0.0f};
inline const Vec3 Up{0.0f, 1.0f, 0.0f};
inline const Vec3 Down{0.0f, -1.0f, 0.0f};
inline const Vec3 Forward{0.0f, 0.0f, 1.0f};
}  // namespace Axis

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180.0f);
}

constexpr float Degrees(float radians) {
    return radians * (180.0f / Pi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// From `a` at 0 to `b` at 1; `t` is not clamped.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

/// Where `value` stands between `a` (0) and `b` (1), clamped; 0 when the two are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

/// Drops the fraction. A value beyond the range of int gives the nearest limit, not-a-number gives 0.
int SaturateToInt(double value);

/// The unit vector, or zero for a vector no longer than 0.00001.
inline Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : Vec3{};
}

/// A turn about a unit axis, clockwise when looking back along it.
inline Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(Radians(degrees), axis);
}

/// The rotation of Euler angles, applied z, then x, then y.
Quat Euler(Vec3 degrees);

/// The Euler angles of a rotation, each in [0, 360).
Vec3 EulerAngles(Quat rotation);

/// The rotation whose forward axis is `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

/// The smallest turn that takes one rotation to the other.
float AngleBetween(Quat a, Quat b);

/// Normalised linear interpolation the shorter way round; `t` is clamped.
Quat Nlerp(Quat from, Quat to, float t);

/// `from` turned towards `to` by at most `maxDegrees`.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// One step of a critically damped spring that gets near `target` in about `smoothTime` seconds.
/// The caller keeps `velocity` between steps.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace Platform
