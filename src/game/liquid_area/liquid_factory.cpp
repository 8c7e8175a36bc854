/*
 * Runs the container shop on top of the saved data. `OnCreate` repairs the saved state, passes it
 * to the shop widgets and then builds the active container, in that order, because each step reads
 * what the one before it settled. Later choices come through `NewLiquidObjectIsOpening`, which
 * charges if needed and leaves the swap and the saving to `SetActiveLiquidObjectItem`. Colour
 * changes are passed on to the widgets for as long as this object lives.
 */
#include "game/liquid_area/liquid_factory.h"

#include "game/levels/level.h"
#include "game/levels/level_manager.h"
#include "game/liquid_area/effector_object.h"
#include "game/liquid_area/liquid_object.h"
#include "game/liquid_area/ui_liquid_item.h"
#include "game/mixing/bucket_controller.h"
#include "game/mixing/color_manager.h"
#include "game/mixing/virtual_feedback_manager.h"
#include "platform/core/log.h"
#include "platform/fluid/fluid_container.h"
#include "platform/scene/template.h"
#include "services/collectible_manager.h"
#include "services/json_save.h"
#include "services/save_data.h"

namespace Game::Scripts::Mixora::LiquidArea {

using namespace OvridGame::Managers;

void LiquidFactory::OnCreate() {
    LoadSavedState();
    SetLiquidObjectPurchaseStatus();
    SetActiveLiquidObjectItem(true, _activeLiquidItemIndex, true);
}

void LiquidFactory::OnStart() {
    ColorManager::ActiveColorIsChange.Add(*this, &LiquidFactory::ColorManager_ActiveColorIsChange);
}

void LiquidFactory::OnDestroy() {
    ColorManager::ActiveColorIsChange.Remove(*this);
}

void LiquidFactory::LoadSavedState() {
    _activeLiquidItemIndex = SaveData::Instance().GetActiveLiquidItemIndex(ActiveLiquidIndexKey, 0);
    if (_activeLiquidItemIndex < 0 || _activeLiquidItemIndex >= std::ssize(liquidItemProps)) {
        Log::Warning("The saved container {} is not in the shop; using the first", _activeLiquidItemIndex);
        _activeLiquidItemIndex = 0;
    }

    // Without a saved list only the first entry starts as owned; the resize below fills in the
    // rest.
    _liquidItemStatusProp =
        JSonSave::ReadPurchasedLiquidItems().value_or(LiquidItemStatusProp{{PurchaseStatus::Purchased}});
    std::vector<PurchaseStatus>& statuses = _liquidItemStatusProp.purchaseStatuses;
    // Grows but never shrinks. Two saved statuses in a shop of five gain three `UnPurchased` ones,
    // while five in a shop of three all stay and are saved again.
    statuses.resize(std::max(statuses.size(), liquidItemProps.size()), PurchaseStatus::UnPurchased);
    for (PurchaseStatus& status : statuses) {
        // Any other stored value counts as not owned, so later code meets just two states.
        if (status != PurchaseStatus::Purchased) status = PurchaseStatus::UnPurchased;
    }
    // Before the widgets read it, or the container on the table could be offered for sale again.
    statuses.at(_activeLiquidItemIndex) = PurchaseStatus::Purchased;
}

void LiquidFactory::SetLiquidObjectPurchaseStatus() {
    // From the store, since the colour manager has yet to start.
    const int colorType = std::clamp(SaveData::Instance().GetColorType(ColorManager::ActiveColorTypeKey, 0),
                                     static_cast<int>(ColorType::Red), static_cast<int>(ColorType::Cyan));
    for (std::size_t i = 0; i < liquidItemProps.size(); ++i) {
        liquidItemProps[i].purchaseStatus = _liquidItemStatusProp.purchaseStatuses[i];
        // `at` throws if there are fewer widgets than shop entries.
        uiLiquidItems.at(i)->Initiation(*this, liquidItemProps[i], colorType, _activeLiquidItemIndex);
    }
}

void LiquidFactory::SetActiveLiquidObjectItem(bool start, int index, bool reset) {
    // Choosing the container already in play arrives here with `reset` false, so it keeps its
    // paint.
    if (!reset) return;
    // A bad index throws here, before anything is saved or destroyed.
    const Template& containerProto = *liquidItemProps.at(index).liquidObjectItem->containerProto;

    _activeLiquidItemIndex = index;
    SaveData::Instance().SetActiveLiquidItemIndex(ActiveLiquidIndexKey, index);
    _liquidItemStatusProp.purchaseStatuses.at(index) = PurchaseStatus::Purchased;
    JSonSave::SavePurchasedLiquidItems(_liquidItemStatusProp);

    if (_activeContainerProto) _activeContainerProto->Destroy();
    // The listed jellies belonged to the container just destroyed. The slots are emptied before
    // the new one can enter the trigger.
    effectorObject->ResetJellyFiers();
    _activeContainerProto = Instantiate(containerProto, containerHolder);
    // Replaces the chamber list too, since the old one still refers to the destroyed container.
    liquidObject->SetVescoTarget(_activeContainerProto->GetAllInChildren<FluidContainer>());

    if (!start) OvridGame::Levels::LevelManager::Instance().CurrentLevel()->bucketController->ReloadLiquid();
}

// Ownership is taken from the argument, because a purchase updates `_liquidItemStatusProp` and not
// the entry's own `purchaseStatus`.
void LiquidFactory::NewLiquidObjectIsOpening(PurchaseStatus purchaseStatus, int index,
                                             const std::function<void()>& purchasedEvent) {
    const LiquidItemProp& entry = liquidItemProps.at(index);
    if (purchaseStatus == PurchaseStatus::Purchased) {
        return SetActiveLiquidObjectItem(false, index, index != _activeLiquidItemIndex);
    }

    switch (entry.typeOfSale) {
        case TypeOfSale::Rw: break;
        case TypeOfSale::Currency: {
            CollectibleManager& wallet = CollectibleManager::Instance();
            // Having exactly the price is enough. With less, the call ends with no charge, no swap
            // and no `purchasedEvent`.
            if (wallet.GetMoneyAmount() < static_cast<float>(entry.price)) return;
            wallet.RemoveAmount(entry.price, CollectibleItem::Type::Money);
            break;
        }
        default: throw ArgumentOutOfRangeError();
    }
    // The swap also marks the entry as owned and saves it, so `purchasedEvent` runs when the
    // purchase is already stored.
    SetActiveLiquidObjectItem(false, index, true);
    if (purchasedEvent) purchasedEvent();
}

void LiquidFactory::SellLiquidObject() {
    liquidObject->ResetLiquidObject();
    VirtualFeedbackManager::Instance().SellLiquidObjectFeedback();
}

void LiquidFactory::OpenedItemPanel() {
    for (const Ref<UiLiquidItem>& item : uiLiquidItems) item->CheckBuyableState();
}

void LiquidFactory::SetPropIndexes() {
    int index = 0;
    for (LiquidItemProp& entry : liquidItemProps) entry.index = index++;
}

void LiquidFactory::ColorManager_ActiveColorIsChange(ColorType /*colorType*/) {
    // The event carries only the colour type, so the shade index is asked from the manager.
    const int activeColorIndex = ColorManager::Instance().ActiveColorIndex();
    for (const Ref<UiLiquidItem>& item : uiLiquidItems) item->UpdateContent(activeColorIndex);
}

}  // namespace Game::Scripts::Mixora::LiquidArea
