/*
 * Passes level events and custom events to the analytics client, each with the level number on
 * display.
 */
#include "services/analytics_manager.h"

#include "game/levels/level_manager.h"

namespace OvridGame::Managers {
namespace {

// Asked anew for each event, so one sent after the displayed number changes carries the new
// number.
int LevelNumber() {
    return Levels::LevelManager::Instance().DisplayingLevelIdx();
}

}  // namespace

void AnalyticsManager::OnLevelLoad() {
    Analytics::LevelStarted(LevelNumber());
}

void AnalyticsManager::OnLevelSuccess() {
    Analytics::LevelCompleted(LevelNumber());
}

void AnalyticsManager::OnLevelFail() {
    Analytics::LevelFailed(LevelNumber());
}

void AnalyticsManager::SendEvent(std::string_view key, const Analytics::Parameters& dictionary) {
    Analytics::Event(key, LevelNumber(), dictionary);
}

}  // namespace OvridGame::Managers
