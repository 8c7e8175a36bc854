/*
 * Sets up the game at start, holds the paint stock and shows each change on the game panel. The
 * stock is read from preferences at start and then lives in `_liter`. Adding paint saves it at
 * once, while using paint waits for a later `SaveLiter`, such as the one in `OnBackground`.
 * Pausing is just a time scale of 0, so there is no separate flag to keep in step.
 */
#include "services/game_manager.h"

#include "platform/application.h"
#include "platform/scene/find.h"
#include "platform/storage/preferences.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "platform/ui/event_system.h"
#include "services/saved_amount.h"
#include "ui/panels/fill_liquid_panel.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/menu_manager.h"

namespace OvridGame::Managers {

void GameManager::OnCreate() {
    CheckEventSystem();
    Singleton::OnCreate();
}

void GameManager::CheckEventSystem() {
    const auto systems = FindAllOfType<EventSystem>();
    if (systems.size() == 2) systems[1]->Owner().Destroy();
}

void GameManager::OnStart() {
    Application::Current().targetFrameRate = 60;
    // Must be read while time is running: a 0 here would make `ResumeGame` leave the game paused.
    _defaultTimeScale = Time::Scale();
    Tweens::Reserve(500, 200);
    // Counts on `_liter` still being 0: with 12.5 saved, 0 + 12.5 becomes the stock, is shown and
    // is written back.
    IncreaseColorLiter(ReadSavedAmount(LiterKey));
}

void GameManager::OnBackground() {
    SaveLiter();
}

void GameManager::SetScene(SceneType value) {
    _sceneType = value;
    OnSceneChangeEvent.Invoke(value);
}

void GameManager::IncreaseColorLiter(float liter) {
    _liter += liter;
    const MenuManager& menus = MenuManager::Instance();
    menus.GamePanel()->UpdateColorLiter(_liter);
    menus.FillLiquidPanel()->ThereIsLiquid();
    SaveLiter();
}

void GameManager::DecreaseColorLiter(float liter) {
    // Assigned, not subtracted: with 10 in stock and 3 used, the caller passes 7.
    _liter = liter;
    MenuManager::Instance().GamePanel()->UpdateColorLiter(_liter);
}

void GameManager::SaveLiter() const {
    Preferences::SetFloat(LiterKey, _liter);
}

void GameManager::IncreaseColorPrice(float revenue) {
    paintRevenue += revenue;
    MenuManager::Instance().GamePanel()->UpdateLiterPrice();
}

void GameManager::DecreaseColorPrice() {
    paintRevenue = 0.0f;
    MenuManager::Instance().GamePanel()->UpdateLiterPrice();
}

void GameManager::PauseGame() {
    Time::SetScale(0.0f);
}

void GameManager::ResumeGame() {
    Time::SetScale(_defaultTimeScale);
}

bool GameManager::IsPaused() const {
    return Time::Scale() == 0.0f;
}

}  // namespace OvridGame::Managers
