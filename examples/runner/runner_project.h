#pragma once

#include "examples/prelude.h"
#include "platform/application.h"

namespace Examples {

/// One short track, played as level after level: touch to start, swipe to steer.
Project RunnerProject();

}  // namespace Examples
