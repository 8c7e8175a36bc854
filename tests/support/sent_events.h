#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/publisher/analytics.h"
#include "support/test_game.h"

namespace Testing {

struct SentEvent {
    std::string name;
    int level = 0;
    Analytics::Parameters parameters;

    bool operator==(const SentEvent&) const = default;
};

/// What the analytics client was given, over all runs, oldest first.
std::vector<SentEvent> SentEvents(const TestGame& game);

void PrintTo(const SentEvent& event, std::ostream* out);

}  // namespace Testing
