#pragma once

#include "framework/core/singleton.h"
#include "framework/prelude.h"
#include "ui/panels/panel_listeners.h"

namespace Game::Scripts::UI {
class FillLiquidPanel;
class MyColorPanel;
class TutorialPanel;
}  // namespace Game::Scripts::UI

namespace OvridGame::Managers {

namespace UI = Game::Scripts::UI;

/// Decides which screens show, from the level's events and the panels' buttons. The rest of the game
/// reaches the panels through it.
class MenuManager : public Utilities::Singleton<MenuManager>,
                    public UI::IGamePanel,
                    public UI::ISettingsPanel,
                    public UI::ILevelFailedPanel,
                    public UI::ILevelSucceededPanel,
                    public UI::ITutorialPanel,
                    public UI::IEditorPanel {
public:
    Ref<UI::GamePanel> gamePanel;
    Ref<UI::SettingsPanel> settingsPanel;
    Ref<UI::LevelFailedPanel> levelFailedPanel;
    Ref<UI::LevelSucceededPanel> levelSucceededPanel;
    Ref<UI::TutorialPanel> tutorialPanel;
    Ref<UI::EditorPanel> editorPanel;
    Ref<UI::MyColorPanel> myColorPanel;
    Ref<UI::FillLiquidPanel> fillLiquidPanel;

    Ref<UI::GamePanel> GamePanel() const { return gamePanel; }
    Ref<UI::SettingsPanel> SettingsPanel() const { return settingsPanel; }
    Ref<UI::LevelFailedPanel> LevelFailedPanel() const { return levelFailedPanel; }
    Ref<UI::LevelSucceededPanel> LevelSucceededPanel() const { return levelSucceededPanel; }
    Ref<UI::TutorialPanel> TutorialPanel() const { return tutorialPanel; }
    Ref<UI::EditorPanel> EditorPanel() const { return editorPanel; }
    Ref<UI::MyColorPanel> MyColorPanel() const { return myColorPanel; }
    Ref<UI::FillLiquidPanel> FillLiquidPanel() const { return fillLiquidPanel; }

    // The scene wires these to the channels of the same names.
    void OnLevelLoad();
    void OnLevelStart();
    void OnLevelSuccess();
    void OnLevelFail();
    void OnPlayerTakeDamage() {}

    /// All but the colour collection and the liquid area's panel, which look after themselves.
    /// It does not end the pause of an open settings panel.
    void HideAllPanels();
    void UpdateLevelProgressBar(float percentage);

    void GamePanelSettingsButtonTapped(UI::GamePanel& panel) override;
    /// Not over the settings panel.
    void GamePanelEditorButtonTapped(UI::GamePanel& panel) override;
    void SettingsPanelCloseButtonTapped(UI::SettingsPanel& panel) override;
    void LevelFailedPanelTryAgainButtonTapped(UI::LevelFailedPanel& panel) override;
    void LevelSucceededPanelNextButtonTapped(UI::LevelSucceededPanel& panel) override;
    void EditorPanelLoadLevelButtonTapped(UI::EditorPanel& panel, int levelIdx) override;
    void EditorPanelCloseButtonTapped(UI::EditorPanel& panel) override;

private:
    void OnStart() override;
};

}  // namespace OvridGame::Managers
