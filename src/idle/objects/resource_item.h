#pragma once

#include "idle/data/currency.h"

namespace OvridGame::IdleSystem::Objects {

/// One unit of a currency: loose in the world, in a stack, or on its way. Unless frozen it glides to its
/// follow position, and freezes there. A loose one needs a trigger to be picked up by.
///
/// Nothing here remembers that a loose unit was picked up, while the totals that it went into are saved:
/// a scene that lays loose units at every start must take away those picked up before, or they are
/// earned again. `examples/idle` does that with its `Pickups`.
class ResourceItem : public Component {
public:
    Ref<Currency> currency;
    float followLerp = 100.0f;  ///< Times the frame's seconds: the share of the way covered in that frame.
    float rotationLerp = 10.0f;
    float transmissionTime = 0.1f;  ///< Seconds that a transfer waits after this unit.
    float minStopFollowDistance = 0.01f;
    bool isInOutside = false;  ///< Lies loose.
    bool isFrozen = false;
    Vec3 smoothFollowPosition;  ///< In the world.

    void SetSmoothFollowPosition(Vec3 position) { smoothFollowPosition = position; }
    void Freeze() { isFrozen = true; }
    void UnFreeze() { isFrozen = false; }

    void Delete() { Owner().DestroyNow(); }
    void Delete(float delay);

private:
    void OnStart() override { isFrozen = isInOutside; }
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace OvridGame::IdleSystem::Objects
