/*
 * Finds its item by using `type` as an index into the manager's list, and destroys its own object
 * when the player enters the trigger.
 */
#include "runner/collectible.h"

#include "platform/physics/collider.h"
#include "runner/tags.h"
#include "services/collectible_manager.h"

namespace Game::Scripts::Play::Collectibles {

void Collectible::UpdateCollectibleItem() {
    const auto& items = OvridGame::Managers::CollectibleManager::Instance().allCollectableItems;
    const auto index = static_cast<std::size_t>(type);
    // With 3 items, indices 0 to 2 find one and 3 gives none.
    collectableItem = index < items.size() ? items[index] : nullptr;
}

void Collectible::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag == Tags::Player) Owner().Destroy();
}

}  // namespace Game::Scripts::Play::Collectibles
