#pragma once

#include "game/levels/level_manager.h"

namespace Game::Scripts::Play {

/// From the first touch of a level until it is about to be won or lost.
inline bool IsLevelRunning() {
    using OvridGame::Levels::Level;
    const Ref<Level> level = OvridGame::Levels::LevelManager::Instance().CurrentLevel();
    return level && level->state == Level::State::Started;
}

}  // namespace Game::Scripts::Play
