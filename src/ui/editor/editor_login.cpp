/*
 * Gathers the typed code in `currentPassword` while the text widget shows only stars, and toggles
 * the editor panel's page once the code matches.
 */
#include "ui/editor/editor_login.h"

#include <utility>

#include "services/feedback_manager.h"
#include "services/game_manager.h"
#include "ui/editor/editor_panel.h"
#include "ui/panels/menu_manager.h"

namespace Game::Scripts::UI::Editors {

using OvridGame::Managers::FeedbackManager;
using OvridGame::Managers::GameManager;
using OvridGame::Managers::MenuManager;

void EditorLogin::OnPressedKey(const std::string& number) {
    // Adds one star per call, and a removal takes one character from both strings, so they keep
    // the same length only while `number` is a single character.
    virtualPassword->SetText(virtualPassword->GetText() + "*");
    currentPassword += number;
    FeedbackManager::Instance().OnEnemyKill();
}

void EditorLogin::OnRemoveButton() {
    if (currentPassword.empty()) return;
    const std::string& mask = virtualPassword->GetText();
    virtualPassword->SetText(mask.substr(0, mask.size() - 1));
    currentPassword.pop_back();
    FeedbackManager::Instance().OnEnemyKill();
}

void EditorLogin::OnOkayButton() {
    // Emptied before the comparison, so the next try starts blank whether this one was right or
    // wrong.
    const std::string typed = std::exchange(currentPassword, {});
    virtualPassword->SetText("");
    if (typed != password) return FeedbackManager::Instance().OnLevelFail();
    OpenHomePage();
    FeedbackManager::Instance().OnEnemyKill();
}

// A toggle, not a one-way step: called with the keypad already hidden, it would bring the keypad
// back.
void EditorLogin::OpenHomePage() {
    MenuManager::Instance().EditorPanel()->TogglePage();
}

Routine EditorLogin::WrongPassword() {
    wrongEffect->Owner().SetActive(true);
    co_await WaitSeconds(0.1f);
    wrongEffect->Owner().SetActive(false);
}

void EditorLogin::OnEnable() {
    GameManager::Instance().PauseGame();
}

void EditorLogin::OnDisable() {
    GameManager::Instance().ResumeGame();
}

}  // namespace Game::Scripts::UI::Editors
