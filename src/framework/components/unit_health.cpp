/*
 * Takes hit points off when a trigger or collision involves an object with a `DamageDealer` on it
 * or above it, and raises the damage event before the death event. Other contacts change nothing.
 */
#include "framework/components/unit_health.h"

#include "platform/physics/collider.h"

namespace OvridGame::UIElements {

void UnitHealth::OnStart() {
    if (resetHP) HP = startingHP;
}

void UnitHealth::OnTriggerEnter(Collider& other) {
    HandleHP(other.Owner().GetInParent<DamageDealer>());
}

void UnitHealth::OnCollisionEnter(const Collision& collision) {
    HandleHP(collision.collider.Owner().GetInParent<DamageDealer>());
}

void UnitHealth::HandleHP(Ref<DamageDealer> damageDealer) {
    if (!damageDealer) return;
    HP -= damageDealer->damageAmount;
    damageEvent.Invoke();
    if (HP <= 0.0f) deathEvent.Invoke();
}

}  // namespace OvridGame::UIElements
