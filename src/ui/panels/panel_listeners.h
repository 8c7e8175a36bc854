#pragma once

// Panels do not decide what comes next: they report their buttons through these.
namespace Game::Scripts::UI {

class EditorPanel;
class GamePanel;
class LevelFailedPanel;
class LevelSucceededPanel;
class SettingsPanel;

class IGamePanel {
public:
    virtual ~IGamePanel() = default;
    virtual void GamePanelSettingsButtonTapped(GamePanel& gamePanel) = 0;
    virtual void GamePanelEditorButtonTapped(GamePanel& gamePanel) = 0;
};

class ISettingsPanel {
public:
    virtual ~ISettingsPanel() = default;
    /// Comes when the closing animation has ended.
    virtual void SettingsPanelCloseButtonTapped(SettingsPanel& settingsPanel) = 0;
};

class ILevelFailedPanel {
public:
    virtual ~ILevelFailedPanel() = default;
    virtual void LevelFailedPanelTryAgainButtonTapped(LevelFailedPanel& levelFailedPanel) = 0;
};

class ILevelSucceededPanel {
public:
    virtual ~ILevelSucceededPanel() = default;
    virtual void LevelSucceededPanelNextButtonTapped(LevelSucceededPanel& levelSucceededPanel) = 0;
};

class ITutorialPanel {
public:
    virtual ~ITutorialPanel() = default;
};

class IEditorPanel {
public:
    virtual ~IEditorPanel() = default;
    /// `levelIdx` counts from 0.
    virtual void EditorPanelLoadLevelButtonTapped(EditorPanel& panel, int levelIdx) = 0;
    virtual void EditorPanelCloseButtonTapped(EditorPanel& panel) = 0;
};

}  // namespace Game::Scripts::UI
