/*
 * Keeps a stack of units as a list in slot order, so a unit's index decides its place in the grid.
 * Creation loads the saved record, and the start then rebuilds the stack from the count in it.
 * Adding a unit appends it, recomputes the slots, which leaves the last one in
 * `_nextJumpPosition`, and makes the unit jump there, so those steps must keep their order.
 */
#include "idle/storages/storage_building.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/physics/collider.h"
#include "platform/storage/save_game.h"
#include "platform/tween/tweens.h"

namespace OvridGame::IdleSystem {

using Objects::IdlePlayer;
using Objects::ResourceItem;

void StorageBuilding::OnCreate() {
    _uniqueId = Owner().Get<Utilities::UniqueId>();
    Load();
    Building::OnCreate();
}

void StorageBuilding::Update() {
    // Slots are places in the world. A stack that is rebuilt while its building grows from nothing would
    // otherwise keep those of the shrunken building.
    const std::uint32_t version = storageStartPoint->Version();
    if (std::exchange(_followedVersion, version) != version) AlignItemsInStorage(true);
}

void StorageBuilding::NoticePlayer(const Collider& other, State state) {
    const Ref<IdlePlayer> player = other.Owner().Get<IdlePlayer>();
    if (!player) return;
    storageState = state;
    OnIdlePlayerTrigger(*player, state);
}

Routine StorageBuilding::TakeItemFromPlayer(Ref<IdlePlayer> /*player*/) {
    co_return;
}

bool StorageBuilding::AddItem(Ref<ResourceItem> item) {
    if (IsFull()) return false;
    // Stops the unit's own gliding from competing with the jump; the end of the jump unfreezes it.
    item->Freeze();
    Append(*item);
    AlignItemsInStorage(false);
    JumpItemToNextPosition(item);
    return true;
}

void StorageBuilding::AddItems(const Template& resourceItem, float amount) {
    if (IsFull()) return;
    // An amount of 2.5 passes for i = 0, 1 and 2, so three units are made; 0 or less makes none.
    for (int i = 0; static_cast<float>(i) < amount && !IsFull(); ++i) {
        ResourceItem& item = *Instantiate(resourceItem).Get<ResourceItem>();
        Append(item);
        item.UnFreeze();
        JumpItemToNextPosition(item);
    }
    AlignItemsInStorage(false);
}

void StorageBuilding::Append(ResourceItem& item) {
    Transform& unit = item.GetTransform();
    unit.SetParent(*storageStartPoint);
    // Set after the parent, because local values are relative to it. The position is left to the
    // jump and the follow position.
    unit.SetLocalRotation({});
    unit.SetLocalScale(Vec3(1.0f));
    items.emplace_back(item);
}

Ref<ResourceItem> StorageBuilding::TakeLastItem() {
    if (items.empty()) return {};
    const Ref<ResourceItem> item = items.back();
    items.pop_back();
    return item;
}

Ref<ResourceItem> StorageBuilding::TakeLastItem(Ref<Currency> currency) {
    const auto found = std::find_if(items.rbegin(), items.rend(),
                                    [&](const auto& item) { return item && item->currency == currency; });
    if (found == items.rend()) return {};
    const Ref<ResourceItem> item = *found;
    // `base()` points one past the element that a reverse iterator stands for, so the iterator is
    // advanced first. With currencies A, B, A, B, taking A finds index 2 and leaves A, B, B. The
    // unit is copied out before, as erasing invalidates `found`.
    items.erase(std::next(found).base());
    return item;
}

Ref<ResourceItem> StorageBuilding::GetItemByIndex(int index) const {
    return items.at(static_cast<std::size_t>(index));
}

void StorageBuilding::JumpItemToNextPosition(Ref<ResourceItem> item) {
    if (!item) return;
    Tweens::Jump(item->GetTransform(), _nextJumpPosition, jumpPower, jumpDuration)
        .OnComplete(*item, &ResourceItem::UnFreeze);
}

void StorageBuilding::AlignItemsInStorage(bool isContinues) {
    // At least 1, since both are divisors below.
    const int columns = std::max(storageDimension.x, 1);
    const int rows = std::max(storageDimension.y, 1);
    const Vec3 spacing(storageOffsetMultiplier, 1.0f);
    for (int i = 0; i < ItemsCount(); ++i) {
        // With 2 columns and 3 rows, unit 7 has i / columns = 3, which gives column 1, layer 1,
        // row 0.
        const glm::ivec3 cell(i % columns, i / columns / rows, i / columns % rows);
        _nextJumpPosition = storageStartPoint->Position() + spacing * Vec3(cell);
        ResourceItem* item = items[i].Get();
        if (!item) continue;
        if (isContinues) item->UnFreeze();
        item->SetSmoothFollowPosition(_nextJumpPosition);
    }
}

void StorageBuilding::Save() {
    if (!_uniqueId) return;
    // The count is refreshed just here; between saves it may differ from the stack.
    data.resourceCount = ItemsCount();
    SaveGame::Save(_uniqueId->uniqueId, data, SaveFile);
}

void StorageBuilding::Load() {
    if (!_uniqueId) return;
    const Ref<Storage> authored = data.storage;
    data = SaveGame::Load(_uniqueId->uniqueId, data, SaveFile);
    if (!data.storage) data.storage = authored;  // The saved one no longer exists.
}

void StorageBuilding::LoadOfflineItems() {
    if (isRecentlyActivate || data.resourceCount == 0 || !data.currency || !data.currency->resourceItem)
        return;
    // Stops at the capacity: 12 saved units with room for 10 come back as 10.
    AddItems(*data.currency->resourceItem, static_cast<float>(data.resourceCount));
    onOfflineStorageLoaded.Invoke();
}

}  // namespace OvridGame::IdleSystem
