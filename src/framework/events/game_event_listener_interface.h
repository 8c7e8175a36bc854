#pragma once

namespace OvridGame::EventBroadcastSystem::Listeners {

/// What a channel calls.
template <class T>
class IGameEventListener {
public:
    virtual void OnEventRaised(T item) = 0;

protected:
    ~IGameEventListener() = default;
};

}  // namespace OvridGame::EventBroadcastSystem::Listeners
