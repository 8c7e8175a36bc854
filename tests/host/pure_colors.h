/*
 * Gives the tests black and the three primaries at full strength, easy to tell apart in a picture.
 */
#pragma once

#include "platform/math/color.h"

namespace Testing {

inline constexpr Platform::Color Black = Platform::Color::Hex(0x000000);
inline constexpr Platform::Color Red = Platform::Color::Hex(0xFF0000);
inline constexpr Platform::Color Green = Platform::Color::Hex(0x00FF00);
inline constexpr Platform::Color Blue = Platform::Color::Hex(0x0000FF);

}  // namespace Testing
