#pragma once

#include <string_view>

namespace OvridGame::Managers {

/// An amount of money or paint from the preference store; 0 when none is stored. One that play cannot
/// produce is brought between 0 and the largest int, with a warning.
float ReadSavedAmount(std::string_view key);

}  // namespace OvridGame::Managers
