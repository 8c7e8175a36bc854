#pragma once

#include "platform/application.h"

namespace Examples {

/// One scene that holds `BobScript` and shows his keys, his state and his log.
Platform::Project BobProject();

}  // namespace Examples
