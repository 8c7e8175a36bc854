/*
 * Passes a level number to the game panel, both as it is and as a title such as "LEVEL 7"; a level
 * load takes the number from the level manager without adding an offset.
 */
#include "ui/panels/ui_controller.h"

#include <string>

#include "game/levels/level_manager.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/menu_manager.h"

namespace Game::Scripts::UI {

void UIController::OnLevelLoad() {
    UpdateLevelIndex(OvridGame::Levels::LevelManager::Instance().DisplayingLevelIdx());
}

void UIController::UpdateLevelIndex(int displayingLevelIndex) {
    const std::string title = "LEVEL " + std::to_string(displayingLevelIndex);
    OvridGame::Managers::MenuManager::Instance().GamePanel()->UpdateLevelIndex(title, displayingLevelIndex);
}

}  // namespace Game::Scripts::UI
