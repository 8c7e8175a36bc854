#pragma once

namespace OvridGame::Utilities::Extensions {
inline namespace NumberExtensions {

/// Maps `number` from one range onto another, and beyond its ends. With an empty or reversed input range
/// the number comes back unchanged.
float Map(float number, float xMin, float xMax, float yMin, float yMax);

/// `Map`, optionally clamped: first up to `yMin`, else down to `yMax`.
float Remap(float number, float xMin, float xMax, float yMin, float yMax, bool shouldClamp = false);
/// Computed in single precision.
double Remap(double number, double xMin, double xMax, double yMin, double yMax, bool shouldClamp = false);
/// Computed in single precision and truncated toward zero.
int Remap(int number, int xMin, int xMax, int yMin, int yMax, bool shouldClamp = false);

}  // namespace NumberExtensions
}  // namespace OvridGame::Utilities::Extensions
