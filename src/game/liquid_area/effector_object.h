#pragma once

#include <vector>

#include "framework/prelude.h"
#include "platform/physics/physics.h"

namespace Game::Scripts::Mixora {
class JellyFier;
}

namespace Game::Scripts::Mixora::LiquidArea {

/// A trigger that presses the jelly inside it for as long as the player holds the screen in the liquid area.
class EffectorObject : public Component {
public:
    float pressureForce = 0.0f;
    Ref<Transform> effectorPoint;            ///< Where the pressure comes from.
    std::vector<Ref<JellyFier>> jellyFiers;  ///< Those inside the trigger. A slot can be empty.

    /// Empties every slot.
    void ResetJellyFiers();

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    RaycastHit _raycastHit;
    Ray _mouseRay;
};

}  // namespace Game::Scripts::Mixora::LiquidArea
