/*
 * Keeps the carried stack and the inventory's totals in step. Adding or taking a unit through
 * `AddItem` and `TakeLastItem(currency)` changes its currency's total by 1, while the rebuild at
 * creation goes the other way, from totals to units. The totals must therefore be loaded before
 * this is created.
 */
#include "idle/storages/player_storage.h"

#include "framework/utilities/number_extensions.h"
#include "idle/inventory/idle_inventory.h"
#include "services/tactra_extensions.h"

namespace OvridGame::IdleSystem {

using Objects::IdlePlayer;
using Objects::ResourceItem;

void PlayerStorage::OnCreate() {
    StorageBuilding::OnCreate();
    if (!isRecentlyActivate) LoadOfflineItems();
}

// Does not call the base, whose start would run `LoadOfflineItems` a second time.
void PlayerStorage::OnStart() {
    _idlePlayer = Owner().GetInParent<IdlePlayer>();
}

// Aligns whether or not the start point has moved, unlike the base, so the units keep trailing a
// walking player.
void PlayerStorage::Update() {
    if (!_isAddingItem) AlignItemsInStorage(true);
}

void PlayerStorage::LoadOfflineItems() {
    for (const auto& [currency, total] : IdleInventory::Instance().state.currencyTotals) {
        // `AddItems` does not go through `AddItem`, so the totals being read here are not raised
        // again.
        if (currency && currency->resourceItem) AddItems(*currency->resourceItem, total);
    }
    onOfflineStorageLoaded.Invoke();
}

bool PlayerStorage::AddItem(Ref<ResourceItem> item) {
    _isAddingItem = true;
    const bool isAdded = StorageBuilding::AddItem(item);
    if (isAdded) {
        IdleInventory::Instance().AddAmount(item->currency, 1.0f);
        if (_idlePlayer->type == IdlePlayer::Type::User) PlayFeedbacks();
    }
    _isAddingItem = false;
    return isAdded;
}

Ref<ResourceItem> PlayerStorage::TakeLastItem(Ref<Currency> currency) {
    const Ref<ResourceItem> item = StorageBuilding::TakeLastItem(currency);
    if (!item) return {};
    IdleInventory::Instance().RemoveAmount(item->currency, 1.0f);
    if (_idlePlayer->type == IdlePlayer::Type::User) PlayFeedbacks();
    return item;
}

void PlayerStorage::PlayFeedbacks() {
    const int capacity = data.storage->maxStackAmount;
    // The stack has already changed by now, so the pitch follows the new count.
    const float pitch = Utilities::Extensions::Remap(static_cast<float>(ItemsCount()), 0.0f,
                                                     static_cast<float>(capacity), minPitch, maxPitch);
    audioSource->minPitch = pitch;
    audioSource->maxPitch = pitch;
    haptics->kind = ItemsCount() / 2 < capacity / 2 ? HapticKind::LightImpact : HapticKind::SoftImpact;
    if (feedbacks) Managers::TactraExtensions::PlayFeedbacksHapticEnabled(*feedbacks);
}

}  // namespace OvridGame::IdleSystem
