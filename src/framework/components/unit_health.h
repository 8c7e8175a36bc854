#pragma once

#include "framework/components/damage_dealer.h"

namespace OvridGame::UIElements {

/// Hit points that each contact with a `DamageDealer` lowers, with no floor and no pause between hits.
class UnitHealth : public Component {
public:
    bool resetHP = false;  ///< Whether `HP` becomes `startingHP` at the start.
    float HP = 0.0f;
    float startingHP = 100.0f;

    // Events
    Callbacks<> damageEvent;
    Callbacks<> deathEvent;  ///< After every hit that leaves `HP` at 0 or below.

    void HandleHP(Ref<DamageDealer> damageDealer);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace OvridGame::UIElements
