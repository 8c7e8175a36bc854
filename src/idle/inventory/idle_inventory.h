#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "idle/inventory/idle_state.h"

namespace OvridGame::IdleSystem {

/// Each is raised once for an item, when the unlock check adds it to its list; not for one that is bought.
struct IdleInventoryEvents {
    Callbacks<Ref<Producer>> onUnlockProducer;
    Callbacks<Ref<Upgrade>> onUnlockUpgrade;
    Callbacks<Ref<Storage>> onUnlockStorage;
};

/// The store of the idle economy: the totals, what is unlocked, and how long the player was away.
///
/// **Put it in a scene that is loaded before the idle world.** It reads its save when it starts, while
/// storages and buildings read from it as soon as they are created; it outlives its scene, so a small
/// first scene that holds it and loads the next gives the right order. `examples/idle` does that.
class IdleInventory : public Utilities::Singleton<IdleInventory> {
public:
    static constexpr std::string_view DataKey = "IdleInventory";

    std::string saveFile = "IdleInventoryData";
    float checkUnlockTime = 1.0f;  ///< Real seconds between two unlock checks.
    ItemRefs itemRefs;
    IdleState state;
    IdleInventoryEvents events;

    /// Each returns whether the total is above 0 afterwards. `RemoveAmount` ignores the amount's sign.
    bool AddAmount(Ref<Currency> currency, float amount);
    bool RemoveAmount(Ref<Currency> currency, float amount);

    /// What the unlocked producers and the owned upgrades yield of the currency in one `Tick`.
    float CalculatePerSecondAmount(Ref<Currency> currency) const;
    /// Adds that to the total, and checks the unlocks.
    void Tick(Ref<Currency> currency);

    /// True for whatever has no price.
    bool CanBuy(Ref<IdleItem> item) const;
    /// Its cost without the fraction.
    static CurrencyTuple ProducerCost(const Producer& producer);
    /// Each does nothing for none, or when `CanBuy` says no.
    void BuyProducer(Ref<Producer> producer);
    void BuyUpgrade(Ref<Upgrade> upgrade);

    /// Unlocks, free of charge, the items of `itemRefs` whose requirements hold.
    void UpdateUnlocks();
    /// Throws for a requirement of an unknown type.
    bool IsUnlocked(const std::vector<RequirementGroup>& requirementGroups) const;

    void ResetOfflineProgress();
    /// Clears the state and deletes the module's files. Live slots and storages will write theirs again.
    void DeleteSavedFiles();

private:
    void OnStart() override;
    void OnBackground() override { SaveState(); }
    void OnQuit() override { SaveState(); }

    Routine LoadAndWatchUnlocks();
    void LoadState();
    void SaveState();

    float Total(Ref<Currency> currency) const;
    bool UpdateTotal(Ref<Currency> currency, float amount);
    bool Deduct(Ref<Currency> costCurrency, float cost);

    bool IsMet(const Requirement& requirement) const;
    bool IsProducerAvailable(Ref<Producer> producer) const;
    bool IsStorageAvailable(Ref<Storage> storage) const;
    bool IsUpgradeAvailable(Ref<Upgrade> upgrade) const;

    void ApplyProducerPerks(Ref<Currency> currency, float& amount) const;
    void ApplyCurrencyPerk(Ref<Currency> currency, float& amount) const;

    template <class Item>
    void UnlockEach(const std::vector<Ref<Item>>& items, bool (IdleInventory::*isAvailable)(Ref<Item>) const,
                    std::vector<Ref<Item>>& unlocked, Callbacks<Ref<Item>>& onUnlock);
};

}  // namespace OvridGame::IdleSystem
