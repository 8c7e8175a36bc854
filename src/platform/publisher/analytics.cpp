/*
 * Turns each event into one JSON object on a line of its own and appends it to the file; the level
 * calls are events with fixed names and no parameters.
 */
#include "platform/publisher/analytics.h"

#include "platform/storage/data_files.h"
#include "platform/storage/json.h"

namespace Platform {

void Analytics::LevelStarted(int level) {
    Event("level_started", level);
}

void Analytics::LevelCompleted(int level) {
    Event("level_completed", level);
}

void Analytics::LevelFailed(int level) {
    Event("level_failed", level);
}

void Analytics::Event(std::string_view name, int level, const Parameters& parameters) {
    Json line = {{"event", name}, {"level", level}, {"parameters", Json::object()}};
    // A name given twice keeps its last value.
    for (const auto& [key, value] : parameters) line["parameters"][key] = value;
    DataFiles::Append("analytics.jsonl", WriteJson(line) + '\n');
}

}  // namespace Platform
