#pragma once

#include "ui/panels/panel.h"
#include "ui/panels/panel_listeners.h"

namespace Game::Scripts::UI {

namespace Editors {
class EditorGameSettings;
class EditorHome;
class EditorLogin;
}  // namespace Editors

/// The developers' hidden screen: a keypad, and behind it the home page with its tabs.
class EditorPanel : public Panel {
public:
    Ref<Editors::EditorLogin> loginPage;
    Ref<Editors::EditorHome> homePage;
    Ref<Editors::EditorGameSettings> gameSettings;
    Ref<IEditorPanel> listener;

    /// Asks for the level at the dropdown's position.
    void LoadLevelButtonTapped();
    void CloseButtonTapped();

    /// From the keypad to the home page, or back.
    void TogglePage();

private:
    void OnStart() override;
};

}  // namespace Game::Scripts::UI
