#pragma once

#include "platform/text/enum_names.h"

namespace Game::Scripts::Mixora {

/// In the order they are bought. Saves hold the numbers, and analytics events the names.
enum class ColorType { Red, Blue, Yellow, Green, Pink, Cyan };
ENUM_NAMES(ColorType, Red, Blue, Yellow, Green, Pink, Cyan)

}  // namespace Game::Scripts::Mixora
