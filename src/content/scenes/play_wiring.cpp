/*
 * Connects channels to handlers for the Play scene. Raising a channel reaches its listener on the
 * "Listeners" object, whose response calls the handlers in the order added here, so one handler
 * can rely on what an earlier one worked out. The references in `managers` are followed during the
 * wiring itself, so the game panel, the upgrade buttons and the liquid factory must already be in
 * place.
 */
#include "content/scenes/play_wiring.h"

#include "content/scenes/channels.h"
#include "game/liquid_area/liquid_factory.h"
#include "game/mixing/incremental.h"
#include "game/mixing/incremental_manager.h"
#include "services/analytics_manager.h"
#include "services/feedback_manager.h"
#include "services/input_manager.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/menu_manager.h"
#include "ui/panels/ui_controller.h"

namespace Content {

using namespace Game::Scripts::Mixora;
using namespace OvridGame::Managers;
using Game::Scripts::UI::GamePanel;
using Game::Scripts::UI::UIController;

namespace {

// The type's number is the place in `incrementalItems`, so the buttons must stand there in the
// order of `UpgradeType`. `at` throws when the list is too short for the type.
Incremental& UpgradeButton(const PlayManagers& managers, UpgradeType type) {
    return *managers.incrementalManager->incrementalItems.at(static_cast<std::size_t>(type));
}

void WireLevelFlow(SceneObject& holder, const PlayManagers& managers) {
    auto& loaded = When(holder, Channels::LevelLoad());
    loaded.Add(*managers.inputManager, &InputManager::OnLevelLoad);
    loaded.Add(*managers.menuManager, &MenuManager::OnLevelLoad);
    // The controller is made here and lives on the holder, unlike the other handlers, which are
    // reached through `managers`.
    loaded.Add(holder.Add<UIController>(), &UIController::OnLevelLoad);
    loaded.Add(*managers.incrementalManager, &IncrementalManager::OnLevelLoad);
    // That refreshes Paint before Merge, whose result Paint reads: once more, then.
    loaded.Add(UpgradeButton(managers, UpgradeType::Paint), &Incremental::OnPigmentStateChanged);
    loaded.Add(*managers.analyticsManager, &AnalyticsManager::OnLevelLoad);

    When(holder, Channels::LevelStart()).Add(*managers.menuManager, &MenuManager::OnLevelStart);

    // Success and failure run alike: menu, then feedback, then analytics.
    auto& succeeded = When(holder, Channels::LevelSuccess());
    succeeded.Add(*managers.menuManager, &MenuManager::OnLevelSuccess);
    succeeded.Add(*managers.feedbackManager, &FeedbackManager::OnLevelSuccess);
    succeeded.Add(*managers.analyticsManager, &AnalyticsManager::OnLevelSuccess);

    auto& failed = When(holder, Channels::LevelFail());
    failed.Add(*managers.menuManager, &MenuManager::OnLevelFail);
    failed.Add(*managers.feedbackManager, &FeedbackManager::OnLevelFail);
    failed.Add(*managers.analyticsManager, &AnalyticsManager::OnLevelFail);
}

void WireEconomy(SceneObject& holder, const PlayManagers& managers) {
    GamePanel& hud = *managers.menuManager->gamePanel;
    Incremental& speed = UpgradeButton(managers, UpgradeType::Speed);
    Incremental& paint = UpgradeButton(managers, UpgradeType::Paint);
    Incremental& merge = UpgradeButton(managers, UpgradeType::Merge);

    // Merge always goes before Paint, which reads what Merge last worked out.
    auto& moneyChanged = When(holder, Channels::CurrencyChanged());
    moneyChanged.Add(hud, &GamePanel::UpdateCollectibleBar);
    moneyChanged.Add(hud, &GamePanel::CheckNextColorPrice);
    for (Incremental* button : {&merge, &paint, &speed}) {
        moneyChanged.Add(*button, &Incremental::OnCurrencyChanged);
    }
    moneyChanged.Add(*managers.liquidFactory, &LiquidArea::LiquidFactory::OpenedItemPanel);

    // A listener has one channel, so adding and removing a pigment get one each, with the same two
    // handlers. Speed is not among them: in this function it answers only to a change of money.
    for (GameEvent* channel : {&Channels::PigmentAdded(), &Channels::PigmentRemoved()}) {
        auto& ringChanged = When(holder, *channel);
        ringChanged.Add(merge, &Incremental::OnPigmentStateChanged);
        ringChanged.Add(paint, &Incremental::OnPigmentStateChanged);
    }
}

}  // namespace

void WirePlayScene(Scene& scene, const PlayManagers& managers) {
    SceneObject& holder = scene.Add("Listeners");
    WireLevelFlow(holder, managers);
    WireEconomy(holder, managers);
    When(holder, Channels::EditorTriggerHeld())
        .Add(*managers.menuManager->gamePanel, &GamePanel::EditorButtonTapped);
}

}  // namespace Content
