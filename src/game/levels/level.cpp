/*
 * Moves a level from loaded to started and hands its end to LevelManager, which acts on the level
 * in play.
 */
#include "game/levels/level.h"

#include "game/levels/level_manager.h"

namespace OvridGame::Levels {

void Level::OnStart() {
    state = State::Loaded;
    levelEvents.onLevelLoad->Raise();
}

void Level::OnFirstTouch() {
    // Later touches, and one before OnStart, change nothing, so the start is raised once.
    if (state != State::Loaded) return;
    state = State::Started;
    levelEvents.onLevelStart->Raise();
}

void Level::OnLevelBeforeSuccess() {
    LevelManager::Instance().SuccessCurrentLevel();
}

void Level::OnLevelBeforeFail() {
    LevelManager::Instance().FailCurrentLevel();
}

bool Level::IsFinished() const {
    return state == State::BeforeSuccess || state == State::Succeed || state == State::BeforeFail ||
           state == State::Failed;
}

}  // namespace OvridGame::Levels
