#pragma once

#include <string>

#include "platform/application.h"

namespace Host {

/// Plays the project in a window until it is closed, and gives the exit status for `main`. The name is
/// that of the window and of the data folder. Whatever stops the program is told in one line on standard
/// error.
int Run(const std::string& appName, Platform::Project project);

}  // namespace Host
