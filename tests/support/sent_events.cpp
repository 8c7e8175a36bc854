/*
 * Turns the game's analytics log, one JSON object to a line, back into events in the order they
 * were written, and prints an event in readable form for test messages.
 */
#include "support/sent_events.h"

#include <sstream>

#include "platform/storage/json.h"

namespace Testing {

std::vector<SentEvent> SentEvents(const TestGame& game) {
    std::vector<SentEvent> events;
    std::istringstream lines(game.ReadFile("analytics.jsonl"));
    // An empty log has no lines and so gives no events.
    for (std::string line; std::getline(lines, line);) {
        const Json json = Json::parse(line);
        SentEvent& event = events.emplace_back(SentEvent{json.at("event"), json.at("level")});
        for (const auto& item : json.at("parameters").items()) {
            event.parameters.emplace_back(item.key(), item.value());
        }
    }
    return events;
}

void PrintTo(const SentEvent& event, std::ostream* out) {
    *out << event.name << " at level " << event.level << ' ' << testing::PrintToString(event.parameters);
}

}  // namespace Testing
