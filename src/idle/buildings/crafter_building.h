#pragma once

#include <vector>

#include "idle/buildings/producer_building.h"
#include "idle/storages/input_storage.h"

namespace OvridGame::IdleSystem::Buildings {

/// A producer that uses up one unit of each input for every unit it makes.
class CrafterBuilding : public ProducerBuilding {
public:
    Ref<Transform> resourcesTakePoint;      ///< Where used units glide to.
    float resourceItemDestroyDelay = 0.4f;  ///< Seconds until they vanish.
    std::vector<Ref<InputStorage>> inputStorages;

protected:
    void Update() override;
    Ref<Objects::ResourceItem> GenerateResource() override;

private:
    bool HasEnoughResources() const;
    bool IsInputStoragesFull() const;
    void TakeOneFromStorages();
    void ReportStandstill();
};

}  // namespace OvridGame::IdleSystem::Buildings
