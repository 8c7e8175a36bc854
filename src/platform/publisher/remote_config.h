#pragma once

#include <string>
#include <string_view>

/// The publisher's remote values in their local form: the strings of "remote_config.json" in the data
/// folder, if there is one. It is read once in a run, when the first value is asked for.
namespace Platform::RemoteConfig {

std::string GetString(std::string_view key, std::string fallback = {});

}  // namespace Platform::RemoteConfig
