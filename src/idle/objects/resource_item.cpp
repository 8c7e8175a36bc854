/*
 * Glides a unit toward its follow position until it is close enough to freeze, and hands a loose
 * one to the player who enters its trigger.
 */
#include "idle/objects/resource_item.h"

#include "idle/storages/player_storage.h"
#include "platform/physics/collider.h"
#include "platform/time/time.h"

namespace OvridGame::IdleSystem::Objects {

void ResourceItem::Delete(float delay) {
    if (IsAlive()) Owner().Destroy(delay);
}

void ResourceItem::Update() {
    if (isFrozen) return;
    const Vec3 position =
        Lerp(GetTransform().Position(), smoothFollowPosition, Clamp01(followLerp * Time::Delta()));
    GetTransform().SetPosition(position);
    isFrozen = glm::distance(position, smoothFollowPosition) < minStopFollowDistance;
}

void ResourceItem::OnTriggerEnter(Collider& other) {
    const Ref<IdlePlayer> player = other.Owner().Get<IdlePlayer>();
    if (!player || !isInOutside || player->storage->IsFull() || !currency) return;
    isInOutside = false;
    player->storage->AddItem(*this);
}

}  // namespace OvridGame::IdleSystem::Objects
