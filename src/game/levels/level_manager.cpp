/*
 * Loads levels, keeps the player's progress in Preferences and moves the current level through its
 * end states. OnStart resumes from the stored index, and LoadLevel is the one place where a level
 * is replaced. State changes go through Enter, except in the delayed FinishLevelAfter, which sets
 * the state itself.
 */
#include "game/levels/level_manager.h"

#include "framework/utilities/list_extensions.h"
#include "game/levels/level_settings.h"
#include "platform/storage/preferences.h"
#include "services/input_manager.h"

namespace OvridGame::Levels {
namespace {

using Utilities::Extensions::RandomElement;

void Enter(Level& level, Level::State state, const LevelEvents::Channel& channel) {
    // Stops a repeated request from raising the channel twice.
    if (level.state == state) return;
    level.state = state;
    channel->Raise();
}

int CountUp(std::string_view key, int first) {
    // Adding 1.0 makes the sum a double, so the largest int cannot overflow before it is converted
    // back.
    const int next = SaturateToInt(Preferences::GetInt(key, first) + 1.0);
    Preferences::SetInt(key, next);
    return next;
}

}  // namespace

void LevelManager::OnStart() {
    _levelSettings = LevelSettings::Current();
    // Has to precede LoadLevel, which picks from the lists that this may replace.
    _levelSettings->SortLevelsIfRemoteConfigExist();
    _displayingLevelIdx = Preferences::GetInt(DisplayingLevelKey, 1);
    LoadLevel(Preferences::GetInt(CurrentLevelIndexKey, 0));
}

void LevelManager::LoadLevel(int levelIdx) {
    // Chosen first, so that the old level stays when there is nothing to draw from.
    const LevelSettings& settings = *_levelSettings;
    Ref<Template> proto;
    // With three ordered levels, indexes 0 to 2 are taken in order and 3 is the first random one.
    _isLevelRandomly = levelIdx >= std::ssize(settings.sortedLevelProtos);
    if (_isLevelRandomly) {
        proto = RandomElement(settings.randomLevelProtos.empty() ? settings.allLevelProtos
                                                                 : settings.randomLevelProtos);
    } else if (levelIdx >= 0) {
        proto = settings.sortedLevelProtos[static_cast<std::size_t>(levelIdx)];
    }
    // Reached for a negative index or an empty entry; _isLevelRandomly stays as set above.
    if (!proto) proto = RandomElement(settings.allLevelProtos);

    if (_currentLevel) _currentLevel->Owner().DestroyNow();
    Managers::InputManager::Instance().didFirstTouch = false;
    _currentLevel = Instantiate(*proto).Get<Level>();

    _currentLevelIdx = levelIdx;
    Preferences::SetInt(CurrentLevelIndexKey, levelIdx);
    Preferences::Flush();
}

void LevelManager::RestartCurrentLevel() {
    // Stops a pending FinishLevelAfter from ending the fresh level.
    StopRoutines();
    LoadLevel(_currentLevelIdx);
}

void LevelManager::LoadNextLevel() {
    // Only this method advances the displayed number, so a direct LoadLevel or a restart leaves it
    // alone.
    _displayingLevelIdx = CountUp(DisplayingLevelKey, 1);
    const int next = CountUp(CurrentLevelIndexKey, 0);
    Preferences::Flush();
    LoadLevel(next);
}

void LevelManager::StartCurrentLevelBeforeSuccess() {
    Level& level = *_currentLevel;
    if (level.hasLevelBeforeSuccess) {
        Enter(level, Level::State::BeforeSuccess, level.levelEvents.onLevelBeforeSuccess);
    }
}

void LevelManager::StartCurrentLevelBeforeFail() {
    Level& level = *_currentLevel;
    if (level.hasLevelBeforeFail) Enter(level, Level::State::BeforeFail, level.levelEvents.onLevelBeforeFail);
}

void LevelManager::SuccessCurrentLevel() {
    Enter(*_currentLevel, Level::State::Succeed, _currentLevel->levelEvents.onLevelSuccess);
}

void LevelManager::FailCurrentLevel() {
    Enter(*_currentLevel, Level::State::Failed, _currentLevel->levelEvents.onLevelFail);
}

Routine LevelManager::FinishLevelAfter(float delay, Level::State newState) {
    co_await WaitSeconds(delay);
    _currentLevel->state = newState;
    // Only these two states raise a channel here; any other is set without notice.
    if (newState == Level::State::Failed) _currentLevel->levelEvents.onLevelFail->Raise();
    if (newState == Level::State::Succeed) _currentLevel->levelEvents.onLevelSuccess->Raise();
}

}  // namespace OvridGame::Levels
