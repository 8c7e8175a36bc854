#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "framework/events/game_event_listener_interface.h"
#include "framework/prelude.h"

namespace OvridGame::EventBroadcastSystem::Events {

/// A channel: an asset by which a sender reaches listeners that it does not know, in any scene.
template <class T>
class BaseEvent : public Asset {
public:
    using Listener = Ref<Listeners::IGameEventListener<T>>;

    /// Calls the listeners, the newest first. One registered meanwhile waits for the next raise; one
    /// unregistered meanwhile is not called. An error thrown by a handler goes to the sender.
    void Raise(T item) {
        const Raising raising(*this);
        for (std::size_t i = _eventListeners.size(); i-- > 0;) {
            if (auto* listener = _eventListeners[i].Get()) listener->OnEventRaised(item);
        }
    }

    /// A second registration changes nothing.
    void RegisterListener(Listener listener) {
        if (std::ranges::count(_eventListeners, listener) == 0) _eventListeners.push_back(listener);
    }

    /// During a raise this leaves a gap, so that the walk keeps its place; the gaps close when the
    /// outermost raise of this channel is over.
    void UnregisterListener(Listener listener) {
        if (_raises == 0) {
            std::erase(_eventListeners, listener);
        } else {
            std::ranges::replace(_eventListeners, listener, Listener());
        }
    }

protected:
    BaseEvent() = default;

private:
    struct Raising {
        explicit Raising(BaseEvent& channel) : owner(channel) { ++owner._raises; }
        ~Raising() {
            if (--owner._raises == 0) std::erase(owner._eventListeners, Listener());
        }
        BaseEvent& owner;
    };

    std::vector<Listener> _eventListeners;
    int _raises = 0;
};

}  // namespace OvridGame::EventBroadcastSystem::Events
