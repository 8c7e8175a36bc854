/*
 * Animates a paid unit into the building site and then deletes it. The unit is first cut loose
 * from its collider and running tweens, so that only the new sequence moves it.
 */
#include "idle/buildings/construction_building.h"

#include <utility>

#include "platform/physics/collider.h"
#include "platform/tween/tweens.h"

namespace OvridGame::IdleSystem::Buildings {

void ConstructionBuilding::TakeItemAndDestroy(Ref<Objects::ResourceItem> item,
                                              std::function<void()> onComplete) {
    if (!item) return;
    Transform& unit = item->GetTransform();
    unit.SetParent(GetTransform());
    if (const Ref<Collider> collider = item->Owner().Get<Collider>()) collider->SetEnabled(false);
    // Or a unit that has yet to settle in the player's stack would glide back there as it shrinks.
    Tweens::Kill(unit);
    item->Freeze();

    // Join starts the shrinking together with the jump, and the delay holds it back until the
    // landing: with 0.15 s each, the sequence lasts 0.3 s.
    Tweens::NewSequence(unit)
        .Append(Tweens::Jump(unit, entryPoint->Position(), jumpPower, jumpDuration))
        .Join(Tweens::Scale(unit, Vec3(0.0f), jumpDuration)
                  .From(Vec3(1.0f))
                  .WithDelay(jumpDuration)
                  .WithEase(Ease::OutBack))
        .OnComplete(*item, [&paid = *item, then = std::move(onComplete)] {
            // The unit outlives the callback by transmissionTime, as `then` runs without waiting
            // for the deletion.
            paid.Delete(paid.transmissionTime);
            if (then) then();
        });
}

}  // namespace OvridGame::IdleSystem::Buildings
