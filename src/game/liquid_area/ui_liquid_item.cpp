/*
 * Shows one entry of the container shop and handles taps on it. Initiation copies the entry's data
 * into the widget; UpdateContent then covers it by colour type, and CheckBuyableState, which
 * Initiation does not call, dims it by money. A tap that gets past both goes to the factory, with
 * OnPurchased as the callback. The widgets share the selection mark through the static
 * ActiveBucketCard, so Select clears the old holder before it marks the new one.
 */
#include "game/liquid_area/ui_liquid_item.h"

#include "framework/utilities/abbreviation_utility.h"
#include "game/liquid_area/liquid_factory.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/collectible_manager.h"

namespace Game::Scripts::Mixora::LiquidArea {

using OvridGame::Managers::CollectibleManager;
using OvridGame::Utilities::Extensions::AbbreviateNumber;

void UiLiquidItem::Initiation(LiquidFactory& liquidFactory, const LiquidItemProp& liquidItemProp, int index,
                              int activeLiquidObjectIndex) {
    _liquidFactory = liquidFactory;
    typeOfSale = liquidItemProp.typeOfSale;
    _liquidObjectItem = liquidItemProp.liquidObjectItem;
    _purchaseStatus = liquidItemProp.purchaseStatus;
    _price = liquidItemProp.price;
    _index = liquidItemProp.index;

    if (activeLiquidObjectIndex == GetTransform().SiblingIndex()) Select();
    UpdateContent(index);
    rwObject->SetActive(typeOfSale == TypeOfSale::Rw);
    priceObject->SetActive(_purchaseStatus == PurchaseStatus::UnPurchased);
    SetItemContents();
}

void UiLiquidItem::SetItemContents() {
    liquidImage->sprite = _liquidObjectItem->liquidSprite;
    priceText->SetText(AbbreviateNumber(static_cast<float>(_price)));
}

void UiLiquidItem::UpdateContent(int index) {
    constexpr int EntriesPerColor = 3;
    // With colour type 0 the limit is 3, so entries 0 to 2 are open and entry 3 is covered; with
    // type 1 the limit is 6.
    priceAndRwContents->SetActive(_index >= EntriesPerColor * (index + 1));
}

void UiLiquidItem::CheckBuyableState() {
    if (_purchaseStatus == PurchaseStatus::Purchased) return;
    blackOpacity->SetActive(CollectibleManager::Instance().GetMoneyAmount() < static_cast<float>(_price));
}

void UiLiquidItem::OnClickLiquidItemButton() {
    if (priceAndRwContents->IsActive() || blackOpacity->IsActive()) return;
    _liquidFactory->NewLiquidObjectIsOpening(_purchaseStatus, _index, [this] { OnPurchased(); });
    // The factory decides which entry is active, so the mark moves only if that is this entry when
    // the call returns.
    if (_liquidFactory->ActiveLiquidItemIndex() == _index) Select();
}

void UiLiquidItem::Select() {
    if (ActiveBucketCard) ActiveBucketCard->selectObject->SetActive(false);
    ActiveBucketCard = this;
    selectObject->SetActive(true);
}

void UiLiquidItem::OnPurchased() {
    priceAndRwContents->SetActive(false);
    priceObject->SetActive(false);
    // Paying may just have dimmed this very entry, and an owned one is never checked again.
    blackOpacity->SetActive(false);
    _purchaseStatus = PurchaseStatus::Purchased;
}

}  // namespace Game::Scripts::Mixora::LiquidArea
