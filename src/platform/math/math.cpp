/*
 * Rotation, saturation and damping helpers built on glm, taking and returning degrees while the
 * trigonometry runs in radians. Euler and EulerAngles have to agree on the order y * x * z, since
 * the second reads its angles from the matrix that order produces. Quaternions q and -q are the
 * same rotation, so AngleBetween and Nlerp each deal with the sign.
 */
#include "platform/math/math.h"

#include <cmath>
#include <limits>

namespace Platform {
namespace {

// Turns -90 into 270. A tiny negative such as -0.00001 becomes 0, because adding 360 would round
// to 360 itself, outside the promised range.
float WrappedDegrees(float radians) {
    const float degrees = Degrees(radians);
    return degrees < -0.0001f ? degrees + 360.0f : std::max(degrees, 0.0f);
}

}  // namespace

int SaturateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping would let not-a-number through, and casting that to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) *
           AngleAxis(degrees.z, Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Column 2 is the turned forward axis, (sin y cos x, -sin x, cos y cos x), so this length is
    // |cos x| and x comes out between -90 and 90.
    const float cosX = std::hypot(m[2].x, m[2].z);
    const float x = std::atan2(-m[2].y, cosX);
    // Looking straight up or down, y and z turn about the same axis: give it all to y.
    if (cosX < 0.0001f) return {WrappedDegrees(x), WrappedDegrees(std::atan2(-m[0].z, m[0].x)), 0.0f};
    return {WrappedDegrees(x), WrappedDegrees(std::atan2(m[2].x, m[2].z)),
            WrappedDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{}) return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // The cross product vanishes when up is parallel to forward; any axis not parallel to forward
    // will then do.
    if (right == Vec3{}) right = std::abs(forward.x) < 0.9f ? Axis::Right : Axis::Forward;
    const Vec3 trueUp = glm::normalize(glm::cross(forward, right));
    return glm::quat_cast(glm::mat3(glm::cross(trueUp, forward), trueUp, forward));
}

float AngleBetween(Quat a, Quat b) {
    // The absolute w below keeps the angle within 0 to 180.
    const Quat turn = glm::conjugate(a) * b;
    return Degrees(2.0f * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Nlerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // Equal rotations return early for a limit of 0, so the division never sees a zero angle
    // there.
    return angle <= maxDegrees ? to : glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    // The exact solution of x'' = -2w x' - w^2 x, so any step size is stable.
    const float w = 2.0f / std::max(smoothTime, 0.0001f);
    // From rest with a smoothTime of 1, w is 2, and one second leaves 3 * exp(-2), about 0.41 of
    // the offset.
    const float decay = std::exp(-w * deltaTime);
    const Vec3 offset = current - target;
    const Vec3 slope = velocity + offset * w;
    velocity = (velocity - slope * (w * deltaTime)) * decay;
    return target + (offset + slope * deltaTime) * decay;
}

}  // namespace Platform
