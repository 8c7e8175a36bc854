#pragma once

#include "framework/events/game_event.h"
#include "framework/prelude.h"

namespace Content {

using OvridGame::EventBroadcastSystem::Events::GameEvent;

/// The game's event channels, each made when it is first asked for.
namespace Channels {

GameEvent& FirstTouch();
GameEvent& LevelLoad();
GameEvent& LevelUnload();
GameEvent& LevelStart();
GameEvent& LevelBeforeSuccess();
GameEvent& LevelSuccess();
GameEvent& LevelBeforeFail();
GameEvent& LevelFail();

GameEvent& CurrencyChanged();
GameEvent& PigmentAdded();
GameEvent& PigmentRemoved();
GameEvent& SpeedBought();
GameEvent& EditorTriggerHeld();

}  // namespace Channels

/// Gives `holder`, which is still being built, a listener to the channel, and returns the listener's
/// response. Handlers run in the order they are added to it, for as long as `holder` is active:
/// `When(root, Channels::FirstTouch()).Add(level, &Level::OnFirstTouch)`.
Callbacks<OvridGame::EventBroadcastSystem::Types::Void>& When(SceneObject& holder, GameEvent& channel);

}  // namespace Content
