/*
 * Fills the level dropdown and swaps the keypad with the home page. The two button handlers pass
 * their taps to the listener, which loads levels and hides the panel.
 */
#include "ui/editor/editor_panel.h"

#include <string>
#include <vector>

#include <fmt/core.h>

#include "game/levels/level_settings.h"
#include "services/game_manager.h"
#include "ui/editor/editor_game_settings.h"
#include "ui/editor/editor_home.h"
#include "ui/editor/editor_login.h"

namespace Game::Scripts::UI {

void EditorPanel::OnStart() {
    Panel::OnStart();
    const int levelCount = OvridGame::Levels::LevelSettings::Current()->totalLevelCount;
    std::vector<std::string> options;
    // Labels count from 1 but dropdown positions from 0: with 3 levels, "Level #1" is at position
    // 0 and "Level #3" at position 2. The listener gets the position.
    for (int level = 1; level <= levelCount; ++level) options.push_back(fmt::format("Level #{}", level));
    gameSettings->levelsDropdown->ClearOptions();
    gameSettings->levelsDropdown->AddOptions(options);
}

void EditorPanel::LoadLevelButtonTapped() {
    listener->EditorPanelLoadLevelButtonTapped(*this, gameSettings->levelsDropdown->Value());
}

void EditorPanel::CloseButtonTapped() {
    OvridGame::Managers::GameManager::Instance().ResumeGame();
    listener->EditorPanelCloseButtonTapped(*this);
}

void EditorPanel::TogglePage() {
    SceneObject& login = loginPage->Owner();
    SceneObject& home = homePage->Owner();
    // Read once, before the switching starts, since the first `SetActive` may change the answer.
    const bool wasAtLogin = login.IsActive();
    // In this order, since a page resumes the game as it hides and pauses it as it shows.
    (wasAtLogin ? login : home).SetActive(false);
    (wasAtLogin ? home : login).SetActive(true);
}

}  // namespace Game::Scripts::UI
