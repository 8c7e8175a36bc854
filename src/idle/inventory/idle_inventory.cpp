/*
 * Holds the player's currency totals and the lists of owned producers, upgrades and storages.
 * Those lists feed both the yield of a tick and the requirements of further items, so a purchase
 * or a tick ends with another check of the unlocks. Adding, removing and paying all go through
 * UpdateTotal, which keeps a total from falling below 0. Saving stamps the wall clock, and the
 * next load turns that stamp into the offline seconds that buildings read.
 */
#include "idle/inventory/idle_inventory.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "idle/inventory/binary_date.h"
#include "idle/objects/place_slot.h"
#include "idle/storages/storage_building.h"
#include "platform/application.h"
#include "platform/storage/save_game.h"

namespace OvridGame::IdleSystem {
namespace {

template <class Item>
bool Contains(const std::vector<Ref<Item>>& list, Ref<Item> item) {
    return std::ranges::find(list, item) != list.end();
}

/// Applies the perks of the owned upgrades whose `target` field names `item`.
template <class Item>
void ApplyPerks(const IdleState& state, Ref<Item> UpgradePerk::*target, Ref<Item> item, float& amount) {
    // Perks act in the order of purchase, then in the order listed, and that order matters: 10
    // with +5 and then x2 gives 30, but with x2 first it gives 25.
    for (const Ref<Upgrade>& upgrade : state.unlockedUpgrades) {
        for (const UpgradePerk& perk : upgrade->upgradePerks) {
            if (perk.*target != item) continue;
            if (perk.operation == Operation::Add) amount += perk.amount;
            if (perk.operation == Operation::Multiply) amount *= perk.amount;
        }
    }
}

BinaryDate::Instant WallClock() {
    return Application::Current().Surroundings().wallClock();
}

/// One amount that is no finite number would spoil the total for good, and with it the save.
bool IsFiniteAmount(const Ref<Currency>& currency, float amount) {
    if (std::isfinite(amount)) return true;
    Log::Error("An amount of {} of {} is refused: it is no finite number", amount,
               currency ? currency->Name() : "no currency");
    return false;
}

/// The saved state, read so that a total that cannot be read costs that total alone.
struct SavedState {
    IdleState state;
};

}  // namespace
}  // namespace OvridGame::IdleSystem

namespace Platform {

// Only loading uses this form. SaveState writes a bare IdleState, so the key and layout expected
// here must match what that type writes.
template <>
struct JsonForm<OvridGame::IdleSystem::SavedState> {
    static bool Read(const Json& json, OvridGame::IdleSystem::SavedState& saved) {
        using OvridGame::IdleSystem::Currency;
        using OvridGame::IdleSystem::IdleState;
        if (!json.is_object()) return false;
        // A copy, because the totals have to be taken out before the rest is read and the input is
        // const.
        Json others = json;
        const auto totals = others.find("currencyTotals");
        if (totals == others.end() || !totals->is_object())
            return JsonForm<IdleState>::Read(json, saved.state);

        AssetMap<Currency, float> read;
        for (const auto& [path, stored] : totals->items()) {
            Ref<Currency> currency;
            JsonForm<Ref<Currency>>::Read(path, currency);
            // A path that yields no currency is skipped without a warning, and its total is lost
            // at the next save.
            if (!currency) continue;
            float total = 0.0f;
            if (JsonForm<float>::Read(stored, total)) {
                read[currency] = total;
            } else {
                Log::Warning("The saved total of \"{}\" cannot be read and is dropped", path);
            }
        }
        // Only now, since the loop above reads through this iterator. Without the totals, a bad
        // one cannot make the read below fail.
        others.erase(totals);
        if (!JsonForm<IdleState>::Read(others, saved.state)) return false;
        saved.state.currencyTotals = std::move(read);
        return true;
    }
};

}  // namespace Platform

namespace OvridGame::IdleSystem {

void IdleInventory::OnStart() {
    StartRoutine(LoadAndWatchUnlocks());
}

Routine IdleInventory::LoadAndWatchUnlocks() {
    // Loading comes before the first wait, so this loop's checks work on the loaded state.
    LoadState();
    while (true) {
        co_await WaitRealSeconds(checkUnlockTime);
        // Catches what AddAmount and RemoveAmount change, as neither checks the unlocks itself.
        UpdateUnlocks();
    }
}

void IdleInventory::LoadState() {
    state = SaveGame::Load(DataKey, SavedState{IdleState::DefaultState(itemRefs)}, saveFile).state;
    // Lifts a total that was saved below 0.
    for (const auto& [currency, total] : state.currencyTotals) UpdateTotal(currency, 0.0f);

    const std::string quitTime = state.offlineTimeString.value_or("");
    if (quitTime.empty()) return;
    const std::optional<int> seconds = BinaryDate::SecondsSince(quitTime, WallClock());
    if (!seconds) Log::Warning("The saved quit time \"{}\" is not a number and is ignored", quitTime);
    // An unreadable time counts as no time away.
    state.offlineSeconds = seconds.value_or(0);
}

void IdleInventory::SaveState() {
    // Stamped on each save, so the time away runs from the last save, whether or not the player
    // quit then.
    state.offlineTimeString = BinaryDate::Write(WallClock());
    SaveGame::Save(DataKey, state, saveFile);
}

void IdleInventory::ResetOfflineProgress() {
    // Clears the memory only; the file keeps its old time until the next SaveState, which stamps a
    // new one.
    state.offlineTimeString.reset();
    state.offlineSeconds = 0;
}

void IdleInventory::DeleteSavedFiles() {
    // The state is emptied first and stays so even if a deletion throws, in which case the files
    // after it remain.
    state.ClearAll();
    try {
        SaveGame::DeleteFile(saveFile);
        SaveGame::DeleteFile(Objects::Slots::PlaceSlot::SaveFile);
        SaveGame::DeleteFile(StorageBuilding::SaveFile);
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
        throw;
    }
}

bool IdleInventory::AddAmount(Ref<Currency> currency, float amount) {
    return UpdateTotal(currency, amount);
}

bool IdleInventory::RemoveAmount(Ref<Currency> currency, float amount) {
    // The sign of the amount does not matter. Removing 8 from 5 leaves 0 and returns false, since
    // the result tells whether anything is left, not whether the removal was covered.
    return UpdateTotal(currency, -std::abs(amount));
}

float IdleInventory::Total(Ref<Currency> currency) const {
    return state.currencyTotals.Find(currency).value_or(0.0f);
}

bool IdleInventory::UpdateTotal(Ref<Currency> currency, float amount) {
    // Returns before the lookup below, which would create an entry. A NaN would also slip past
    // std::max, as comparisons with it are false.
    if (!IsFiniteAmount(currency, amount)) return Total(currency) != 0.0f;
    float& total = state.currencyTotals[currency];
    total = std::max(total + amount, 0.0f);
    return total != 0.0f;
}

bool IdleInventory::Deduct(Ref<Currency> costCurrency, float cost) {
    // Unlike RemoveAmount, this takes the whole cost or nothing. A cost equal to the total is
    // accepted and leaves 0.
    if (!IsFiniteAmount(costCurrency, cost) || cost > Total(costCurrency)) return false;
    UpdateTotal(costCurrency, -cost);
    return true;
}

float IdleInventory::CalculatePerSecondAmount(Ref<Currency> currency) const {
    float amount = 0.0f;
    // Producers come first, so currency perks act on their sum. With yields of 2 and 3, a x2 perk
    // on the second producer gives (2 + 3) * 2 = 10, and a currency perk of +1 makes it 11.
    ApplyProducerPerks(currency, amount);
    ApplyCurrencyPerk(currency, amount);
    return amount;
}

void IdleInventory::Tick(Ref<Currency> currency) {
    // Each call adds a full second's yield with no regard to the time passed, so the caller's
    // rhythm sets the income.
    UpdateTotal(currency, CalculatePerSecondAmount(currency));
    UpdateUnlocks();
}

void IdleInventory::ApplyProducerPerks(Ref<Currency> currency, float& amount) const {
    for (const Ref<Producer>& producer : state.unlockedProducers) {
        if (producer->yield.currency != currency) continue;
        amount += producer->yield.amount;
        // On the running amount, so a multiplier also acts on the producers before this one.
        ApplyPerks(state, &UpgradePerk::targetProducer, producer, amount);
    }
}

void IdleInventory::ApplyCurrencyPerk(Ref<Currency> currency, float& amount) const {
    ApplyPerks(state, &UpgradePerk::targetCurrency, currency, amount);
}

bool IdleInventory::CanBuy(Ref<IdleItem> item) const {
    const auto canPay = [this](const CurrencyTuple& price) { return Total(price.currency) >= price.amount; };
    if (auto* producer = dynamic_cast<Producer*>(item.Get())) {
        return IsProducerAvailable(producer) && canPay(ProducerCost(*producer));
    }
    if (auto* upgrade = dynamic_cast<Upgrade*>(item.Get()))
        return IsUpgradeAvailable(upgrade) && canPay(upgrade->cost);
    // Other items, storages among them, have no price here; a null item ends up here too.
    return true;
}

CurrencyTuple IdleInventory::ProducerCost(const Producer& producer) {
    // The fraction is dropped, so 19.9 costs 19. CanBuy and BuyProducer both ask here and so agree
    // on the price.
    return {producer.cost.currency, std::trunc(producer.cost.amount)};
}

void IdleInventory::BuyProducer(Ref<Producer> producer) {
    if (!producer || !IsProducerAvailable(producer)) return;
    const CurrencyTuple price = ProducerCost(*producer);
    if (!Deduct(price.currency, price.amount)) return;
    // An owned producer can be paid for again, but is listed once. Being listed before
    // UpdateUnlocks runs, a bought producer raises no unlock event.
    if (!Contains(state.unlockedProducers, producer)) state.unlockedProducers.push_back(producer);
    UpdateUnlocks();
}

void IdleInventory::BuyUpgrade(Ref<Upgrade> upgrade) {
    // Deduct has to come last, because it takes the money as soon as it succeeds.
    if (!upgrade || !IsUpgradeAvailable(upgrade) || !Deduct(upgrade->cost.currency, upgrade->cost.amount))
        return;
    // Needs no check for duplicates, as IsUpgradeAvailable refuses an owned upgrade.
    state.unlockedUpgrades.push_back(upgrade);
    UpdateUnlocks();
}

template <class Item>
void IdleInventory::UnlockEach(const std::vector<Ref<Item>>& items,
                               bool (IdleInventory::*isAvailable)(Ref<Item>) const,
                               std::vector<Ref<Item>>& unlocked, Callbacks<Ref<Item>>& onUnlock) {
    for (const Ref<Item>& item : items) {
        if ((this->*isAvailable)(item)) item->isUnlocked = true;
        // An item flagged earlier joins the list even if its requirements no longer hold. The list
        // check keeps the event to one for each item added.
        if (!item->isUnlocked || Contains(unlocked, item)) continue;
        // Added before the event, so that handlers already find the item in the list.
        unlocked.push_back(item);
        onUnlock.Invoke(item);
    }
}

void IdleInventory::UpdateUnlocks() {
    // The order counts: a producer unlocked here can meet an upgrade's requirement in the same
    // call, while a producer that needs an upgrade unlocked below waits for the next call.
    UnlockEach(itemRefs.availableProducers, &IdleInventory::IsProducerAvailable, state.unlockedProducers,
               events.onUnlockProducer);
    UnlockEach(itemRefs.availableUpgrades, &IdleInventory::IsUpgradeAvailable, state.unlockedUpgrades,
               events.onUnlockUpgrade);
    UnlockEach(itemRefs.availableStorages, &IdleInventory::IsStorageAvailable, state.unlockedStorages,
               events.onUnlockStorage);
}

bool IdleInventory::IsProducerAvailable(Ref<Producer> producer) const {
    return IsUnlocked(producer->requirementGroups);
}

bool IdleInventory::IsStorageAvailable(Ref<Storage> storage) const {
    return IsUnlocked(storage->requirementGroups);
}

bool IdleInventory::IsUpgradeAvailable(Ref<Upgrade> upgrade) const {
    return IsUnlocked(upgrade->requirementGroups) && !Contains(state.unlockedUpgrades, upgrade);
}

bool IdleInventory::IsUnlocked(const std::vector<RequirementGroup>& requirementGroups) const {
    // Seeded so that the first group's value passes through, whatever its operand.
    bool result =
        requirementGroups.empty() || requirementGroups.front().groupOperand == RequirementOperand::And;
    // For true, Or true, And false the result is (true or true) and false, hence false; if And
    // bound tighter, it would be true.
    for (const RequirementGroup& group : requirementGroups) {
        // A group without requirements therefore counts as met.
        bool allMet = true;
        for (const Requirement& requirement : group.requirements) allMet &= IsMet(requirement);
        result = group.groupOperand == RequirementOperand::And ? result && allMet : result || allMet;
    }
    return result;
}

bool IdleInventory::IsMet(const Requirement& requirement) const {
    // Binds by position, so the names must follow the order of the fields in Requirement.
    const auto& [type, amount, producer, upgrade] = requirement;
    switch (type) {
        case RequirementType::Currency: {
            const std::optional<float> total = state.currencyTotals.Find(amount.currency);
            // A currency without an entry fails even a threshold of 0, while one whose total has
            // dropped to 0 keeps its entry and passes.
            return !amount.currency || (total && *total >= amount.amount);
        }
        case RequirementType::Producer:
            return !producer.producer || Contains(state.unlockedProducers, producer.producer);
        case RequirementType::Upgrade: return !upgrade || Contains(state.unlockedUpgrades, upgrade);
    }
    // Reached only by a value outside the enum, since each case above returns.
    throw ArgumentOutOfRangeError("requirementType");
}

}  // namespace OvridGame::IdleSystem
