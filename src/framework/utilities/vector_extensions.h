#pragma once

#include "framework/prelude.h"

namespace OvridGame::Utilities::Extensions {
inline namespace VectorExtensions {

// clang-format off
inline Vec2 XY(Vec3 v) { return {v.x, v.y}; }

inline Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }
inline Vec2 WithX(Vec2 v, float x) { return {x, v.y}; }
inline Vec2 WithY(Vec2 v, float y) { return {v.x, y}; }
inline Vec3 WithZ(Vec2 v, float z) { return {v.x, v.y, z}; }

inline Vec3 WithAddX(Vec3 v, float x) { return {v.x + x, v.y, v.z}; }
inline Vec3 WithAddY(Vec3 v, float y) { return {v.x, v.y + y, v.z}; }
inline Vec3 WithAddZ(Vec3 v, float z) { return {v.x, v.y, v.z + z}; }
inline Vec2 WithAddX(Vec2 v, float x) { return {v.x + x, v.y}; }
inline Vec2 WithAddY(Vec2 v, float y) { return {v.x, v.y + y}; }
// clang-format on

/// The axis passes through the origin.
Vec3 NearestPointOnAxis(Vec3 axisDirection, Vec3 point, bool isNormalized = false);
Vec3 NearestPointOnLine(Vec3 lineDirection, Vec3 point, Vec3 pointOnLine, bool isNormalized = false);

bool IsNaNOrInfinity(Vec3 v);

/// The velocity at which a shot raised by `initAngle` degrees falls on the target. Zero for an angle of 0;
/// not a number when the target is too high for the angle.
Vec3 CalculateShootPhysics(Vec3 objectPosition, Vec3 targetPosition, float initAngle);

}  // namespace VectorExtensions
}  // namespace OvridGame::Utilities::Extensions
