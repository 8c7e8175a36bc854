#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The publisher's analytics client in its local form: each event is a line of "analytics.jsonl" in the
/// data folder, and nothing leaves the device.
namespace Platform::Analytics {

/// Names and values, in the order they are sent.
using Parameters = std::vector<std::pair<std::string, std::string>>;

void LevelStarted(int level);
void LevelCompleted(int level);
void LevelFailed(int level);
void Event(std::string_view name, int level, const Parameters& parameters = {});

}  // namespace Platform::Analytics
