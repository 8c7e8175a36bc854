#pragma once

#include "framework/events/game_event_listener_interface.h"
#include "framework/prelude.h"

namespace OvridGame::EventBroadcastSystem::Listeners {

/// Follows a channel of type `E` while it is enabled, and answers each raise with its response.
template <class T, class E, class UER>
class BaseEventListener : public Component, public IGameEventListener<T> {
public:
    Ref<E> gameEvent;       ///< Event to register with.
    UER velmEventResponse;  ///< Response to invoke when Event is raised.

    Ref<E> GameEvent() const { return gameEvent; }
    /// Does not move a registration that has been made: replace the channel while disabled.
    void SetGameEvent(Ref<E> channel) { gameEvent = channel; }

    void OnEventRaised(T item) override { velmEventResponse.Invoke(item); }

protected:
    BaseEventListener() = default;

private:
    void OnEnable() override {
        if (gameEvent) gameEvent->RegisterListener(*this);
    }

    void OnDisable() override {
        if (gameEvent) gameEvent->UnregisterListener(*this);
    }
};

}  // namespace OvridGame::EventBroadcastSystem::Listeners
