/*
 * Adds inputs to the producer's cycle: time advances only while the output has room and each input
 * holds a unit. The base cycle calls GenerateResource for each unit, which takes the inputs before
 * it makes the output.
 */
#include "idle/buildings/crafter_building.h"

#include <algorithm>

namespace OvridGame::IdleSystem::Buildings {

using Objects::ResourceItem;

void CrafterBuilding::Update() {
    // The cycle's timer is left alone here, so a stalled cycle resumes where it stopped.
    if (outputStorage->IsFull() || !HasEnoughResources()) return ReportStandstill();
    Tick();
}

Ref<ResourceItem> CrafterBuilding::GenerateResource() {
    // Checked before the inputs are touched, or a full output would use them up for nothing.
    if (outputStorage->IsFull()) return {};
    if (!HasEnoughResources()) {
        ReportStandstill();
        return {};
    }
    TakeOneFromStorages();
    return ProducerBuilding::GenerateResource();
}

bool CrafterBuilding::HasEnoughResources() const {
    // True for an empty list, so a crafter without inputs works like a plain producer.
    return std::ranges::all_of(inputStorages, [](const auto& input) { return input->ItemsCount() > 0; });
}

bool CrafterBuilding::IsInputStoragesFull() const {
    return std::ranges::all_of(inputStorages, [](const auto& input) { return input->IsFull(); });
}

void CrafterBuilding::TakeOneFromStorages() {
    for (const Ref<InputStorage>& input : inputStorages) {
        const Ref<ResourceItem> item = input->TakeLastItem();
        item->SetSmoothFollowPosition(resourcesTakePoint->Position());
        item->UnFreeze();
        item->Delete(resourceItemDestroyDelay);
    }
}

void CrafterBuilding::ReportStandstill() {
    FinishProgress(outputStorage->ItemsCount(), outputStorage->IsFull() || IsInputStoragesFull());
}

}  // namespace OvridGame::IdleSystem::Buildings
