#pragma once

#include "platform/text/enum_names.h"

namespace Platform {

/// How a tween spends its time. "In" starts slowly, "Out" ends slowly, "Back" overshoots a little.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack };
ENUM_NAMES(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack)

/// The share of the way that is covered after the share `t` of the time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace Platform
