/*
 * Moves a plot from hidden, to building site, to finished building, with its progress held in
 * `data` and shown through `UpdateContainer`. An unlock event, or the check at the start, opens
 * the site. A player's entry into the trigger starts a repeating timer whose ticks each move at
 * most one unit from the player's stack to the site, until the price is covered and `Complete`
 * swaps the site for the building. Leaving the trigger stops the timer, and what was paid so far
 * stays counted.
 */
#include "idle/objects/place_slot.h"

#include <algorithm>

#include "idle/inventory/idle_inventory.h"
#include "idle/storages/player_storage.h"
#include "platform/storage/save_game.h"
#include "platform/text/number_text.h"
#include "platform/tween/tweens.h"

namespace OvridGame::IdleSystem::Objects::Slots {

using Buildings::Building;

namespace {

// A loaded state can be a number that belongs to no enumerator, so the valid ones are named here.
// A new enumerator must be added too, or `LoadData` resets it.
bool IsKnown(PlaceSlotState state) {
    using enum PlaceSlotState;
    return state == Invisible || state == Unlocked || state == Producing;
}

}  // namespace

void PlaceSlot::OnCreate() {
    // The subscription ends with the slot.
    IdleInventory::Instance().events.onUnlockProducer.Add(*this, &PlaceSlot::OnUnlockProducer);
}

void PlaceSlot::OnStart() {
    LoadData();
    UpdateUI();

    // The unlock is announced only once, and may have come before this scene or been lost with a record.
    const auto& unlocked = IdleInventory::Instance().state.unlockedProducers;
    if (State() == PlaceSlotState::Invisible && std::ranges::count(unlocked, data.producer) > 0) {
        SetState(PlaceSlotState::Unlocked);
    }
}

void PlaceSlot::SaveData() {
    SaveGame::Save(uniqueId, data, SaveFile);
}

void PlaceSlot::LoadData() {
    const Ref<Producer> authored = data.producer;
    data = SaveGame::Load(uniqueId, data, SaveFile);
    if (!data.producer) data.producer = authored;  // The saved one no longer exists.
    if (!IsKnown(data.state)) {
        Log::Warning("The saved \"state\" {} of the slot \"{}\" is none of its own; reading it as {}",
                     static_cast<int>(data.state), uniqueId, static_cast<int>(PlaceSlotState{}));
        data.state = PlaceSlotState{};
    }
    UpdateContainer();
}

void PlaceSlot::OnUnlockProducer(Ref<Producer> producer) {
    if (producer == data.producer && State() != PlaceSlotState::Producing) SetState(PlaceSlotState::Unlocked);
}

void PlaceSlot::OnTriggerEnter(Collider& other) {
    const Ref<IdlePlayer> player = other.Owner().Get<IdlePlayer>();
    // A unit of any currency is enough to start; whether one matches the price is left to `Tick`.
    if (!player || State() != PlaceSlotState::Unlocked || player->storage->ItemsCount() == 0) return;
    _idlePlayer = player;
    CancelTimer("Tick");
    StartRepeatingTimer("Tick", tickTimer, tickTimer, &PlaceSlot::Tick);
}

void PlaceSlot::OnTriggerExit(Collider& other) {
    if (!other.Owner().Get<IdlePlayer>()) return;
    _idlePlayer = nullptr;
    CancelTimer("Tick");
}

void PlaceSlot::Tick() {
    if (!_idlePlayer || State() == PlaceSlotState::Producing) return;
    // A price of 2.5 takes three units: 2.5, 1.5 and 0.5 are still owed, then -0.5 ends it. A
    // price of 0 takes none and completes on the first tick.
    const bool isOwed = data.RemainingAmount() > 0.0f;
    if (const auto unit =
            isOwed ? _idlePlayer->storage->TakeLastItem(data.producer->cost.currency) : nullptr) {
        data.paidAmount += 1.0f;
        UpdateUI();
        constructionBuilding->TakeItemAndDestroy(unit);
    }
    if (data.RemainingAmount() <= 0.0f) Complete();
}

void PlaceSlot::Complete() {
    if (_nextVisibleObject) {
        for (const Ref<Building>& building : _nextVisibleObject->GetAllInChildren<Building>()) {
            // Set before `SetState` shows the building: a storage that starts with this flag does
            // not rebuild its stack from a saved count.
            building->isRecentlyActivate = true;
        }
    }
    SetState(PlaceSlotState::Producing);
    CancelTimer("Tick");
}

void PlaceSlot::SetState(PlaceSlotState state) {
    data.state = state;
    UpdateContainer();
}

void PlaceSlot::UpdateContainer() {
    const bool isSite = State() == PlaceSlotState::Unlocked;
    const bool isBuilt = State() == PlaceSlotState::Producing;
    container->SetActive(isSite || isBuilt);
    UpdateObject(constructionBuilding->Owner(), isSite);

    // Made once and reused, whatever the state. A producer without a `proto` leaves this null,
    // hence the tests for it.
    if (!_nextVisibleObject && data.producer->proto) {
        _nextVisibleObject =
            Instantiate(*data.producer->proto, GetTransform().Position(), GetTransform().Rotation());
        _nextVisibleObject->transform.SetParent(container->transform);
    }
    if (_nextVisibleObject) UpdateObject(*_nextVisibleObject, isBuilt);
}

void PlaceSlot::UpdateObject(SceneObject& target, bool isActive, bool animated) {
    target.SetActive(isActive);
    if (!animated) return;
    const float scale = isActive ? 1.0f : 0.0f;
    // Starts at the opposite end: 0 to 1 when shown, 1 to 0 when hidden.
    Tweens::Scale(target.transform, Vec3(scale), 0.25f).From(Vec3(1.0f - scale)).WithEase(Ease::OutBack);
}

void PlaceSlot::UpdateUI() {
    const Ref<UIElements::ConstructionUI> label = constructionBuilding->constructionUI;
    if (!label) return;
    label->SetText(NumberText::General(data.RemainingAmount()));
    label->SetSprite(data.producer->cost.currency->sprite);
}

}  // namespace OvridGame::IdleSystem::Objects::Slots
