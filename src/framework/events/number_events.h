/*
 * Provides channels that carry an int or a float. Both inherit registering and raising unchanged
 * from the generic channel and add only two constant strings of their own.
 */
#pragma once

#include <string_view>

#include "framework/events/base_event.h"

namespace OvridGame::EventBroadcastSystem::Events {

class IntEvent : public BaseEvent<int> {
public:
    static constexpr std::string_view MenuPath = "Ovrid Game/Game Events/Int Event";
    static constexpr std::string_view DefaultName = "New Int Event";
};

class FloatEvent : public BaseEvent<float> {
public:
    static constexpr std::string_view MenuPath = "Ovrid Game/Game Events/Float Event";
    static constexpr std::string_view DefaultName = "New Float Event";
};

}  // namespace OvridGame::EventBroadcastSystem::Events
