/*
 * Carries a number linearly from one range to another, optionally held within the target range.
 * The double and int forms convert to float and go through the same mapping, so they have float
 * precision.
 */
#include "framework/utilities/number_extensions.h"

#include "platform/math/math.h"

namespace OvridGame::Utilities::Extensions {
namespace {

/// Unlike `std::clamp`, defined for a reversed range.
template <class T>
T Clamp(T value, T min, T max) {
    if (value < min) return min;
    return value > max ? max : value;
}

template <class... Numbers>
float MapAsFloats(Numbers... numbers) {
    return Map(static_cast<float>(numbers)...);
}

}  // namespace

float NumberExtensions::Map(float number, float xMin, float xMax, float yMin, float yMax) {
    const float diff = xMax - xMin;
    // An empty or reversed source range returns the number as it is, which also avoids dividing by
    // zero. Otherwise 5 from 0..10 to 0..100 gives 5 * 100 / 10 + 0 = 50.
    return diff <= 0.0f ? number : (number - xMin) * (yMax - yMin) / diff + yMin;
}

float NumberExtensions::Remap(float number, float xMin, float xMax, float yMin, float yMax,
                              bool shouldClamp) {
    const float mapped = Map(number, xMin, xMax, yMin, yMax);
    return shouldClamp ? Clamp(mapped, yMin, yMax) : mapped;
}

double NumberExtensions::Remap(double number, double xMin, double xMax, double yMin, double yMax,
                               bool shouldClamp) {
    const float mapped = MapAsFloats(number, xMin, xMax, yMin, yMax);
    return shouldClamp ? Clamp(mapped, static_cast<float>(yMin), static_cast<float>(yMax)) : mapped;
}

int NumberExtensions::Remap(int number, int xMin, int xMax, int yMin, int yMax, bool shouldClamp) {
    // Brought back to int before the clamp, so the limits are compared exactly and not as rounded
    // floats.
    const int mapped = Platform::SaturateToInt(MapAsFloats(number, xMin, xMax, yMin, yMax));
    return shouldClamp ? Clamp(mapped, yMin, yMax) : mapped;
}

}  // namespace OvridGame::Utilities::Extensions
