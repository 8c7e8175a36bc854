#pragma once

#include <string_view>

#include "framework/utilities/unique_id.h"
#include "idle/buildings/construction_building.h"
#include "idle/data/producer.h"
#include "idle/objects/idle_player.h"
#include "platform/core/fields.h"

namespace OvridGame::IdleSystem::Objects::Slots {

enum class PlaceSlotState { Invisible, Unlocked, Producing };

struct PlaceSlotData {
    PlaceSlotState state = PlaceSlotState::Invisible;
    float paidAmount = 0.0f;
    Ref<Producer> producer;

    float RemainingAmount() const { return producer->cost.amount - paidAmount; }
};

constexpr auto FieldsOf(const PlaceSlotData&) {
    return std::tuple(Field{"state", &PlaceSlotData::state}, Field{"paidAmount", &PlaceSlotData::paidAmount},
                      Field{"producer", &PlaceSlotData::producer});
}

/// A plot that shows a building site once its producer is unlocked, takes the price unit by unit from a
/// player who stands in its trigger, and then shows the producer's building for good.
class PlaceSlot : public Utilities::UniqueId {
public:
    static constexpr std::string_view SaveFile = "PlaceSlotData";

    Ref<SceneObject> container;  ///< All that shows of the slot.
    PlaceSlotData data;          ///< A saved record replaces it at the start.
    Ref<Buildings::ConstructionBuilding> constructionBuilding;
    float tickTimer = 0.1f;  ///< Seconds before each payment.

    void SaveData();
    void LoadData();
    /// One payment.
    void Tick();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnBackground() override { SaveData(); }
    void OnQuit() override { SaveData(); }

    PlaceSlotState State() const { return data.state; }
    void SetState(PlaceSlotState state);

    void OnUnlockProducer(Ref<Producer> producer);
    void Complete();
    void UpdateContainer();
    static void UpdateObject(SceneObject& target, bool isActive, bool animated = true);
    void UpdateUI();

    Ref<IdlePlayer> _idlePlayer;          ///< The one being charged.
    Ref<SceneObject> _nextVisibleObject;  ///< The building, made ahead and kept hidden.
};

}  // namespace OvridGame::IdleSystem::Objects::Slots
