/*
 * Switches pages by hiding all the views and then showing the active one, and ties the game's
 * pause to its own enabling and disabling.
 */
#include "ui/editor/editor_home.h"

#include <cstddef>

#include "services/game_manager.h"

namespace Game::Scripts::UI::Editors {

using OvridGame::Managers::GameManager;

void EditorHome::UpdatePage() {
    for (const Page& page : views) page.view->SetActive(false);
    activeView->SetActive(true);
}

void EditorHome::OnPageChange(int index) {
    activeView = views.at(static_cast<std::size_t>(index)).view;
    UpdatePage();
}

void EditorHome::OnEnable() {
    // With no pages this throws before the game is paused.
    activeView = views.at(0).view;
    GameManager::Instance().PauseGame();
    UpdatePage();
}

void EditorHome::OnDisable() {
    GameManager::Instance().ResumeGame();
}

}  // namespace Game::Scripts::UI::Editors
