#pragma once

#include <string_view>

#include "framework/events/base_event.h"
#include "framework/events/void.h"

namespace OvridGame::EventBroadcastSystem::Events {

/// A channel that says only that something happened.
class GameEvent : public BaseEvent<Types::Void> {
public:
    static constexpr std::string_view MenuPath = "Ovrid Game/Game Events/Game Event";
    static constexpr std::string_view DefaultName = "New Game Event";

    using BaseEvent::Raise;
    void Raise() { Raise({}); }
};

}  // namespace OvridGame::EventBroadcastSystem::Events
