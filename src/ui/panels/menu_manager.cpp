#include "ui/panels/menu_manager.h"

#include "game/levels/level_manager.h"
#include "services/game_manager.h"
#include "ui/editor/editor_panel.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/level_failed_panel.h"
#include "ui/panels/level_succeeded_panel.h"
#include "ui/panels/settings_panel.h"
#include "ui/panels/tutorial_panel.h"

namespace OvridGame::Managers {

using Levels::Level;
using Levels::LevelManager;

void MenuManager::OnStart() {
    // A scene with no menus gets an empty manager as soon as anything asks for one.
    const auto listenTo = [this](const auto& panel) {
        if (panel) panel->listener = this;
    };
    listenTo(gamePanel);
    listenTo(settingsPanel);
    listenTo(levelFailedPanel);
    listenTo(levelSucceededPanel);
    listenTo(tutorialPanel);
    listenTo(editorPanel);
}

void MenuManager::OnLevelLoad() {
    HideAllPanels();
    gamePanel->UpdateProgressBar(0.05f);
    gamePanel->Display();
    tutorialPanel->Display();
}

void MenuManager::OnLevelStart() {
    tutorialPanel->Hide();
}

void MenuManager::OnLevelSuccess() {
    HideAllPanels();
    levelSucceededPanel->Display();
}

void MenuManager::OnLevelFail() {
    HideAllPanels();
    levelFailedPanel->Display();
}

void MenuManager::HideAllPanels() {
    const std::initializer_list<Ref<UI::Panel>> panels{gamePanel,        settingsPanel, levelSucceededPanel,
                                                       levelFailedPanel, tutorialPanel, editorPanel};
    for (const Ref<UI::Panel>& panel : panels) {
        if (panel) panel->Hide();
    }
}

void MenuManager::UpdateLevelProgressBar(float percentage) {
    gamePanel->UpdateProgressBar(percentage);
}

void MenuManager::GamePanelSettingsButtonTapped(UI::GamePanel& /*panel*/) {
    GameManager::Instance().PauseGame();
    gamePanel->DisplaySettingsButton(false);
    tutorialPanel->Hide();
    settingsPanel->Display();
}

void MenuManager::GamePanelEditorButtonTapped(UI::GamePanel& /*panel*/) {
    // A pause begins with the next frame, so a hold can still complete in the frame that opened the
    // settings. The editor would then resume the game on closing, under the settings panel.
    if (settingsPanel && settingsPanel->Owner().IsActive()) return;
    editorPanel->Display();
}

void MenuManager::SettingsPanelCloseButtonTapped(UI::SettingsPanel& /*panel*/) {
    GameManager::Instance().ResumeGame();
    settingsPanel->Hide();
    gamePanel->DisplaySettingsButton(true);
    const Level::State state = LevelManager::Instance().CurrentLevel()->state;
    if (state == Level::State::Loaded || state == Level::State::NotLoaded) tutorialPanel->Display();
}

void MenuManager::LevelFailedPanelTryAgainButtonTapped(UI::LevelFailedPanel& /*panel*/) {
    LevelManager::Instance().RestartCurrentLevel();
}

void MenuManager::LevelSucceededPanelNextButtonTapped(UI::LevelSucceededPanel& /*panel*/) {
    LevelManager::Instance().LoadNextLevel();
}

void MenuManager::EditorPanelLoadLevelButtonTapped(UI::EditorPanel& /*panel*/, int levelIdx) {
    LevelManager::Instance().LoadLevel(levelIdx);
}

void MenuManager::EditorPanelCloseButtonTapped(UI::EditorPanel& /*panel*/) {
    editorPanel->Hide();
}

}  // namespace OvridGame::Managers
