/*
 * Reads a stored amount and forces it into range before the game uses it.
 */
#include "services/saved_amount.h"

#include <algorithm>
#include <limits>

#include "framework/prelude.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"

namespace OvridGame::Managers {

float ReadSavedAmount(std::string_view key) {
    constexpr auto Largest = static_cast<float>(std::numeric_limits<int>::max());
    const float saved = Preferences::GetFloat(key, 0.0f);
    // NaN fails the comparison and becomes 0, as -5 does. 3e9 becomes 2147483648, to which the
    // largest 32-bit int rounds as a float.
    const float amount = saved > 0.0f ? std::min(saved, Largest) : 0.0f;
    if (amount != saved) Log::Warning("The saved \"{}\" of {} is out of range; using {}", key, saved, amount);
    return amount;
}

}  // namespace OvridGame::Managers
