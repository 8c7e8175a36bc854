/*
 * Moves the player between the paint view and the liquid area by switching scene objects, the
 * camera, the game's scene type and the dripping of paint together. Inside the area it toggles the
 * container shop and pairs of objects that stand for an on and an off state. It keeps no state of
 * its own: what shows is held by the scene objects.
 */
#include "ui/panels/fill_liquid_panel.h"

#include <string>

#include "framework/utilities/abbreviation_utility.h"
#include "game/levels/level_manager.h"
#include "game/liquid_area/liquid_factory.h"
#include "game/mixing/pigment_ray.h"
#include "platform/ui/text.h"
#include "services/camera_control.h"
#include "services/game_manager.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/menu_manager.h"
#include "ui/panels/my_color_panel.h"

namespace Game::Scripts::UI {

using namespace OvridGame::Managers;
using OvridGame::Levels::LevelManager;

// `OnClickCloseFillLiquidPanel` undoes these switches one by one, so a step added to either method
// most likely needs its counterpart in the other.
void FillLiquidPanel::OnClickFillLiquidButton() {
    fillLiquidPanel->SetActive(true);
    fillLiquidButton->SetActive(false);
    MenuManager::Instance().MyColorPanel()->HidePanelItems();
    MenuManager::Instance().GamePanel()->HidePanelItems();

    CameraControl::Instance().UpdateCamera(CameraControl::Type::Liquid);
    GameManager::Instance().SetScene(SceneType::Liquid);
    // Needs a current level with its `pigmentRay`, here and on the way out.
    LevelManager::Instance().CurrentLevel()->pigmentRay->StopDripping();

    // Checked once on entering. If the paint runs out or comes back later, somebody has to call
    // `NoLiquidLeft` or `ThereIsLiquid`.
    if (GameManager::Instance().HavePaintLiter()) {
        ThereIsLiquid();
    } else {
        NoLiquidLeft();
    }
}

void FillLiquidPanel::OnClickCloseFillLiquidPanel() {
    fillLiquidPanel->SetActive(false);
    fillLiquidButton->SetActive(true);
    MenuManager::Instance().GamePanel()->DisplayPanelItems();
    MenuManager::Instance().MyColorPanel()->DisplayPanelItems();

    CameraControl::Instance().UpdateCamera(CameraControl::Type::Main);
    GameManager::Instance().SetScene(SceneType::Main);
    LevelManager::Instance().CurrentLevel()->pigmentRay->StartDripping();
}

// The shop takes the place of its own button and of the way home, so the player has to close it
// before leaving the area.
void FillLiquidPanel::OnClickLiquidItemButton() {
    liquidObjectPanel->SetActive(true);
    liquidItemButton->SetActive(false);
    turnHomeButton->SetActive(false);
    GameManager::Instance().LiquidFactory->OpenedItemPanel();
}

void FillLiquidPanel::OnClickCloseLiquidItemPanel() {
    liquidObjectPanel->SetActive(false);
    liquidItemButton->SetActive(true);
    turnHomeButton->SetActive(true);
}

// The two eject objects are always set as a pair, so one shows and the other does not, even if the
// same state is set twice.
void FillLiquidPanel::PressableEjectButton() {
    unPresseableEjectButton->SetActive(false);
    presseableEjectButton->SetActive(true);
}

void FillLiquidPanel::UnpressableEjectButton() {
    unPresseableEjectButton->SetActive(true);
    presseableEjectButton->SetActive(false);
}

void FillLiquidPanel::SellableLiquidObject() {
    sellableLiquidObject->SetActive(true);
    unsellableLiquidObject->SetActive(false);
}

void FillLiquidPanel::UnSellableLiquidObject() {
    unsellableLiquidObject->SetActive(true);
    sellableLiquidObject->SetActive(false);
}

void FillLiquidPanel::UpdateSellableObjectPriceText(int price) {
    // The text is written for a price of 0 or less too. The cast is exact up to 16,777,216; larger
    // prices may be rounded before they are shortened.
    sellableObjectPriceText->SetText(
        std::string(DollarSymbol) +
        OvridGame::Utilities::Extensions::AbbreviateNumber(static_cast<float>(price)));
    // A price of 1 shows the sellable look, 0 the unsellable one.
    if (price > 0) {
        SellableLiquidObject();
    } else {
        UnSellableLiquidObject();
    }
}

void FillLiquidPanel::ThereIsLiquid() {
    for (const Ref<SceneObject>& hint : outOfColorFbObject) hint->SetActive(false);
}

void FillLiquidPanel::NoLiquidLeft() {
    for (const Ref<SceneObject>& hint : outOfColorFbObject) hint->SetActive(true);
}

// Touches only the way in; the controls of the liquid area stay as they are.
void FillLiquidPanel::HidePanelItems() {
    fillLiquidButton->SetActive(false);
}

void FillLiquidPanel::DisplayPanelItems() {
    fillLiquidButton->SetActive(true);
}

}  // namespace Game::Scripts::UI
