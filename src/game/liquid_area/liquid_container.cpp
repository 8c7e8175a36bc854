/*
 * Prepares a freshly made container in three steps: adds the jellies, enables the colliders, then
 * copies the spring values from the game settings, since a new `JellyFier` has them all at 0.
 */
#include "game/liquid_area/liquid_container.h"

#include "framework/settings/game_settings.h"
#include "game/liquid_area/jelly_fier.h"
#include "platform/physics/mesh_collider.h"

namespace Game::Scripts::Mixora::LiquidArea::LiquidObjectItems {

void LiquidContainer::OnStart() {
    for (const Ref<SceneObject>& object : objectsAddJellyFier) {
        object->Add<JellyFier>();
        _jellyFiers.push_back(object->Get<JellyFier>());
    }
    // `EffectorObject` looks for a `JellyFier` only at the moment a collider enters, so the
    // jellies must exist by now.
    for (const Ref<MeshCollider>& collider : containerMeshColliders) collider->SetEnabled(true);

    const auto settings = Settings::GameSettings::Current();
    for (const Ref<JellyFier>& jelly : _jellyFiers) {
        jelly->stiffness = settings->stiffness;
        jelly->bounceSpeed = settings->bounceSpeed;
        jelly->fallForce = settings->fallForce;
    }
}

}  // namespace Game::Scripts::Mixora::LiquidArea::LiquidObjectItems
