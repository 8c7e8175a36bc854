/*
 * Pulls units of one currency from the player's stack one at a time, pausing after each, until the
 * matching ones run out or the player leaves.
 */
#include "idle/storages/input_storage.h"

#include <vector>

#include "idle/storages/player_storage.h"

namespace OvridGame::IdleSystem {

using Objects::ResourceItem;

void InputStorage::OnCreate() {
    data.currency = consumingCurrency;
    StorageBuilding::OnCreate();
}

Routine InputStorage::TakeItemFromPlayer(Ref<Objects::IdlePlayer> player) {
    if (IsFull()) co_return;
    // Collected beforehand, because taking a unit erases it from the player's list, which would
    // invalidate a loop over that list.
    std::vector<Ref<ResourceItem>> carried;
    for (const Ref<ResourceItem>& item : player->storage->ItemsReadonly()) {
        if (item && item->currency == consumingCurrency) carried.push_back(item);
    }

    _isAddItemsTransferLive = true;
    for (const Ref<ResourceItem>& counted : carried) {
        const Ref<ResourceItem> item = counted ? player->storage->TakeLastItem(counted->currency) : nullptr;
        if (!item) continue;
        if (!AddItem(item)) {
            // This also restores the player's total, which the taking had lowered.
            player->storage->AddItem(item);
            continue;
        }
        co_await WaitSeconds(item->transmissionTime);
        if (HasLeft(player)) break;
    }
    _isAddItemsTransferLive = false;
}

}  // namespace OvridGame::IdleSystem
