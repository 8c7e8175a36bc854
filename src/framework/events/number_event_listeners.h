/*
 * Ties the generic listener to the int and float channels; payload, channel and response must
 * agree on the type, since one value passes through all three.
 */
#pragma once

#include "framework/events/base_event_listener.h"
#include "framework/events/number_events.h"
#include "framework/events/velm_events.h"

namespace OvridGame::EventBroadcastSystem::Listeners {

class IntEventListener : public BaseEventListener<int, Events::IntEvent, VelmEvents::VelmIntEvent> {};

class FloatEventListener : public BaseEventListener<float, Events::FloatEvent, VelmEvents::VelmFloatEvent> {};

}  // namespace OvridGame::EventBroadcastSystem::Listeners
