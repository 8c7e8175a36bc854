/*
 * Finds the runner of a newly loaded level for the camera to follow, then turns his position into
 * the banner's progress in each frame.
 */
#include "examples/runner/run_display.h"

#include <string>

#include "examples/runner/road.h"
#include "game/levels/level_manager.h"
#include "runner/move_parent.h"

namespace Examples {

void RunDisplay::OnLevelLoad() {
    const auto& levels = OvridGame::Levels::LevelManager::Instance();
    camera->follow =
        levels.CurrentLevel()->Owner().GetInChildren<Game::Scripts::Play::MoveParent>()->GetTransform();
    banner.title->SetText("LEVEL " + std::to_string(levels.DisplayingLevelIdx()));
    banner.bar->UpdateLevelIndex(levels.DisplayingLevelIdx());
}

void RunDisplay::Update() {
    // Nothing is followed before the first level has loaded. Halfway, at z 48, the bar gets 0.5.
    if (camera->follow) banner.bar->UpdateProgressBar(camera->follow->Position().z / FinishZ);
}

}  // namespace Examples
