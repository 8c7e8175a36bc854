#pragma once

#include <string>

#include "platform/device/environment.h"

namespace Host {

/// The data folder of that program, a fresh random seed, the culture and the facts of this device.
Platform::Environment ReadSurroundings(const std::string& appName);

}  // namespace Host
