#pragma once

#include <string_view>

/// Small numbers that survive restarts, in "preferences.json". A change is held in memory until `Flush`,
/// or until the app goes to the background or quits. A getter gives `fallback` for a key that is missing
/// or holds something else.
namespace Platform::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

void Flush();

}  // namespace Platform::Preferences
