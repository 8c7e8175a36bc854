#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/utilities/save_data_interface.h"
#include "framework/utilities/unique_id.h"
#include "idle/buildings/building.h"
#include "idle/data/storage.h"
#include "idle/objects/idle_player.h"
#include "idle/objects/resource_item.h"
#include "platform/core/fields.h"

namespace OvridGame::IdleSystem {

struct StorageData {
    int resourceCount = 0;   ///< At the last save.
    Ref<Currency> currency;  ///< What the stack is rebuilt from.
    Ref<Storage> storage;    ///< Gives the capacity; required.
};

constexpr auto FieldsOf(const StorageData&) {
    return std::tuple(Field{"resourceCount", &StorageData::resourceCount},
                      Field{"currency", &StorageData::currency}, Field{"storage", &StorageData::storage});
}

/// A stack of units on a small grid. With a `UniqueId` on its object it saves its count, and rebuilds the
/// stack when it next starts.
class StorageBuilding : public Buildings::Building, public Utilities::ISaveData {
public:
    /// The last that was seen of an idle player in the storage's trigger.
    enum class State { None, PlayerEnter, PlayerStay, PlayerExit };

    static constexpr std::string_view SaveFile = "StorageData";

    StorageData data;                    ///< A saved record replaces it.
    Ref<Transform> storageStartPoint;    ///< The first slot, and the parent of the items.
    Vec2i storageDimension{1, 1};        ///< Slots in a row along world x, and rows in a layer along world z.
    Vec2 storageOffsetMultiplier{1.0f};  ///< Between slots, and between layers. Rows are always 1 apart.
    float colliderRadius = 2.0f;
    float jumpPower = 3.0f;  ///< Height of an item's jump into its slot.
    float jumpDuration = 0.15f;
    State storageState = State::None;
    std::vector<Ref<Objects::ResourceItem>> items;  ///< By slot.

    int ItemsCount() const { return static_cast<int>(items.size()); }
    bool IsFull() const { return ItemsCount() >= data.storage->maxStackAmount; }

    /// A full storage returns false and leaves the item alone.
    virtual bool AddItem(Ref<Objects::ResourceItem> item);
    /// Adds copies of the template while there is room. A fraction counts as one more.
    virtual void AddItems(const Template& resourceItem, float amount);

    /// Each gives none when there is none. The item stays where it is: moving it is for the receiver.
    virtual Ref<Objects::ResourceItem> TakeLastItem();
    virtual Ref<Objects::ResourceItem> TakeLastItem(Ref<Currency> currency);

    /// Throws for a slot that holds nothing.
    virtual Ref<Objects::ResourceItem> GetItemByIndex(int index) const;

    std::string_view DataKey() const override { return SaveFile; }
    void Save() override;
    void Load() override;

protected:
    StorageBuilding() = default;

    void OnCreate() override;
    void OnStart() override { LoadOfflineItems(); }
    void Update() override;
    void LoadOfflineItems() override;

    virtual void OnIdlePlayerTrigger(Objects::IdlePlayer& /*player*/, State /*state*/) {}
    virtual Routine TakeItemFromPlayer(Ref<Objects::IdlePlayer> player);

    /// To the slot of the last item, as last aligned.
    virtual void JumpItemToNextPosition(Ref<Objects::ResourceItem> item);
    /// Tells every item its slot; with `isContinues` also sends it there.
    virtual void AlignItemsInStorage(bool isContinues);

private:
    void OnTriggerEnter(Collider& other) override { NoticePlayer(other, State::PlayerEnter); }
    void OnTriggerStay(Collider& other) override { NoticePlayer(other, State::PlayerStay); }
    void OnTriggerExit(Collider& other) override { NoticePlayer(other, State::PlayerExit); }
    void OnBackground() override { Save(); }
    void OnQuit() override { Save(); }

    void NoticePlayer(const Collider& other, State state);
    void Append(Objects::ResourceItem& item);

    Ref<Utilities::UniqueId> _uniqueId;
    Vec3 _nextJumpPosition;
    std::uint32_t _followedVersion = 0;  ///< Of the start point.
};

}  // namespace OvridGame::IdleSystem
