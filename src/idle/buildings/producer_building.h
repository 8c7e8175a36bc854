#pragma once

#include "idle/buildings/building.h"
#include "idle/data/producer.h"
#include "idle/storages/output_storage.h"

namespace OvridGame::IdleSystem::Buildings {

/// Makes its producer's yield in cycles, for as long as its output has room. A second after it starts, it
/// makes one unit for each cycle that the player was away.
class ProducerBuilding : public Building {
public:
    enum class State { Idle, Started, Working, Finished };

    Ref<Producer> producer;
    Ref<OutputStorage> outputStorage;
    Ref<Transform> resourcesSpawnPoint;

protected:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void LoadOfflineItems() override;

    /// One frame of a cycle.
    virtual void Tick();
    /// Makes one unit, or none when it cannot. A cycle under way starts over.
    virtual Ref<Objects::ResourceItem> GenerateResource();

private:
    float _miningTimer = 0.0f;
    State _state = State::Idle;
};

}  // namespace OvridGame::IdleSystem::Buildings
