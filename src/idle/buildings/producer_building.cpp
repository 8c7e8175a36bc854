/*
 * Runs a timed cycle that fills the output storage, and replays the cycles missed while away.
 * Update advances the cycle through Tick, and both Tick and LoadOfflineItems make units through
 * the virtual GenerateResource, so a subclass's conditions hold for both.
 */
#include "idle/buildings/producer_building.h"

#include "idle/inventory/idle_inventory.h"
#include "platform/time/time.h"

namespace OvridGame::IdleSystem::Buildings {

using Objects::ResourceItem;

void ProducerBuilding::OnCreate() {
    Building::OnCreate();
    // Taken once, so the inventory must have loaded its offline seconds before this runs.
    offlineItemCount = static_cast<float>(IdleInventory::Instance().state.offlineSeconds) / producer->perTime;
}

void ProducerBuilding::OnStart() {
    if (processUI) processUI->Init(producer->yield.currency->sprite);
    if (!isRecentlyActivate) StartTimer("LoadOfflineItems", 1.0f, &ProducerBuilding::LoadOfflineItems);
}

void ProducerBuilding::Update() {
    if (outputStorage->IsFull()) return FinishProgress(outputStorage->ItemsCount(), true);
    Tick();
}

void ProducerBuilding::Tick() {
    _state = _miningTimer == 0.0f ? State::Started : State::Working;
    if (_state == State::Started) StartProgress(producer->yield.currency->resourceItem);

    _miningTimer += Time::Delta();
    ChangeProgress(producer->perTime > 0.0f ? _miningTimer / producer->perTime : _miningTimer);
    if (_miningTimer < producer->perTime) return;

    // Time beyond the cycle's end is dropped: 1.1 s into a 1 s cycle, the next one still starts
    // from 0.
    _miningTimer = 0.0f;
    _state = State::Finished;
    // A fractional yield rounds up: 2.5 makes three units, for i = 0, 1 and 2.
    for (int i = 0; static_cast<float>(i) < producer->yield.amount; ++i) GenerateResource();
}

Ref<ResourceItem> ProducerBuilding::GenerateResource() {
    if (outputStorage->IsFull()) return {};
    const Ref<ResourceItem> item =
        Instantiate(*producer->yield.currency->resourceItem, resourcesSpawnPoint->Position())
            .Get<ResourceItem>();
    outputStorage->AddItem(item);
    _miningTimer = 0.0f;
    _state = State::Finished;
    return item;
}

void ProducerBuilding::LoadOfflineItems() {
    if (isRecentlyActivate) return;
    // A part of a cycle counts as a whole one: 25 s away at 10 s each gives 2.5, hence three
    // units. A negative count makes none.
    for (int i = 0; static_cast<float>(i) < offlineItemCount; ++i) {
        if (!GenerateResource()) break;
    }
    onOfflineStorageLoaded.Invoke();
}

}  // namespace OvridGame::IdleSystem::Buildings
