/*
 * Projects points onto axes and lines, and computes the launch velocity of a shot under gravity.
 */
#include "framework/utilities/vector_extensions.h"

#include <cmath>

#include "platform/physics/physics.h"

namespace OvridGame::Utilities::Extensions {

Vec3 VectorExtensions::NearestPointOnAxis(Vec3 axisDirection, Vec3 point, bool isNormalized) {
    const Vec3 direction = isNormalized ? axisDirection : Normalized(axisDirection);
    // The direction must have length 1 here, or the result is scaled by its squared length.
    return direction * glm::dot(point, direction);
}

Vec3 VectorExtensions::NearestPointOnLine(Vec3 lineDirection, Vec3 point, Vec3 pointOnLine,
                                          bool isNormalized) {
    // Shifts the line to the origin, projects, and shifts back.
    return pointOnLine + NearestPointOnAxis(lineDirection, point - pointOnLine, isNormalized);
}

bool VectorExtensions::IsNaNOrInfinity(Vec3 v) {
    return !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z);
}

Vec3 VectorExtensions::CalculateShootPhysics(Vec3 objectPosition, Vec3 targetPosition, float initAngle) {
    if (initAngle == 0.0f) return {};

    const Vec3 way = targetPosition - objectPosition;
    const float angle = Radians(initAngle);
    const float distance = std::hypot(way.x, way.z);
    const float yaw = distance < 1e-15f ? 0.0f : Degrees(std::atan2(way.x, way.z));
    const float fall = distance * std::tan(angle) - way.y;  // Below the line of aim.
    // The flight lasts distance / (speed * cos), and gravity must cover `fall` in that time. With
    // distance 10, 45 degrees, level ground and gravity 10, `fall` is 10 and the speed 10.
    const float speed =
        std::sqrt(distance * distance * 0.5f * glm::length(Physics::Gravity) / fall) / std::cos(angle);
    // Built facing +Z, then turned about the up axis towards the target.
    return AngleAxis(yaw, Axis::Up) * Vec3(0.0f, speed * std::sin(angle), speed * std::cos(angle));
}

}  // namespace OvridGame::Utilities::Extensions
