/*
 * Passes units from the end of this stack to the player's, pausing after each, until the initial
 * count is used up or the player leaves.
 */
#include "idle/storages/output_storage.h"

#include "idle/storages/player_storage.h"

namespace OvridGame::IdleSystem {

Routine OutputStorage::AddItemToPlayer(Ref<Objects::IdlePlayer> player) {
    if (player->storage->IsFull()) co_return;

    _isAddItemsTransferLive = true;
    // Counted once, so units that the player refuses and that return here cannot prolong the loop.
    for (int left = ItemsCount(); left > 0; --left) {
        const Ref<Objects::ResourceItem> item = TakeLastItem();
        if (!item) break;
        if (!player->storage->AddItem(item)) AddItem(item);
        co_await WaitSeconds(item->transmissionTime);
        if (HasLeft(player)) break;
    }
    _isAddItemsTransferLive = false;
}

}  // namespace OvridGame::IdleSystem
