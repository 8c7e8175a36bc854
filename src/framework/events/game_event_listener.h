/*
 * Binds the generic listener to channels that carry no payload, so its response runs on each raise
 * while enabled.
 */
#pragma once

#include "framework/events/base_event_listener.h"
#include "framework/events/game_event.h"
#include "framework/events/velm_events.h"

namespace OvridGame::EventBroadcastSystem::Listeners {

class GameEventListener
    : public BaseEventListener<Types::Void, Events::GameEvent, VelmEvents::VelmVoidEvent> {};

}  // namespace OvridGame::EventBroadcastSystem::Listeners
