#pragma once

#include "framework/events/void.h"
#include "framework/prelude.h"

/// The responses of the listeners.
namespace OvridGame::EventBroadcastSystem::VelmEvents {

class VelmVoidEvent : public Callbacks<Types::Void> {};
class VelmIntEvent : public Callbacks<int> {};
class VelmFloatEvent : public Callbacks<float> {};

}  // namespace OvridGame::EventBroadcastSystem::VelmEvents
