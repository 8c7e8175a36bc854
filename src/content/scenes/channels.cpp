/*
 * Gives the game's event channels by name and lets scene objects answer them. Each accessor looks
 * up a GameEvent asset under "Events/", so sender and receiver meet through the resource path
 * alone. `When` adds a listener to an object, ties it to one channel and hands back the response
 * to fill with handlers.
 */
#include "content/scenes/channels.h"

#include <string>

#include "framework/events/game_event_listener.h"
#include "platform/assets/resources.h"

namespace Content {
namespace {

GameEvent& Channel(const std::string& name) {
    return Resources::Obtain<GameEvent>("Events/" + name);
}

}  // namespace

GameEvent& Channels::FirstTouch() {
    return Channel("FirstTouch");
}

GameEvent& Channels::LevelLoad() {
    return Channel("LevelLoad");
}

GameEvent& Channels::LevelUnload() {
    return Channel("LevelUnload");
}

GameEvent& Channels::LevelStart() {
    return Channel("LevelStart");
}

GameEvent& Channels::LevelBeforeSuccess() {
    return Channel("LevelBeforeSuccess");
}

GameEvent& Channels::LevelSuccess() {
    return Channel("LevelSuccess");
}

GameEvent& Channels::LevelBeforeFail() {
    return Channel("LevelBeforeFail");
}

GameEvent& Channels::LevelFail() {
    return Channel("LevelFail");
}

GameEvent& Channels::CurrencyChanged() {
    return Channel("CurrencyChanged");
}

GameEvent& Channels::PigmentAdded() {
    return Channel("PigmentAdded");
}

GameEvent& Channels::PigmentRemoved() {
    return Channel("PigmentRemoved");
}

GameEvent& Channels::SpeedBought() {
    return Channel("SpeedBought");
}

GameEvent& Channels::EditorTriggerHeld() {
    return Channel("EditorTriggerHeld");
}

// Each call adds a listener of its own, so several channels can share one holder; keep the
// returned response to add further handlers to the same listener.
Callbacks<OvridGame::EventBroadcastSystem::Types::Void>& When(SceneObject& holder, GameEvent& channel) {
    auto& listener = holder.Add<OvridGame::EventBroadcastSystem::Listeners::GameEventListener>();
    listener.gameEvent = channel;
    return listener.velmEventResponse;
}

}  // namespace Content
