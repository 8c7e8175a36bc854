#pragma once

#include "framework/prelude.h"
#include "framework/utilities/ray_caster.h"

namespace OvridGame::IdleSystem {
class PlayerStorage;
}

namespace OvridGame::IdleSystem::Objects {

/// Someone who walks the idle world and carries a stack. It goes on the object that has the collider.
class IdlePlayer : public Component {
public:
    enum class Type {
        User,
        Worker,  ///< Its stack plays no feedback.
    };

    Type type = Type::User;
    /// Must be created after this component, or the character never shows: add it later, or to a child.
    Ref<PlayerStorage> storage;
    Ref<SceneObject> character;           ///< Hidden until the stack has been rebuilt.
    Ref<Utilities::RayCaster> rayCaster;  ///< Cast in every frame, to find what hides the character.

    /// For the ray caster's callbacks: scenery with a `Fader` is see-through while the ray hits it.
    void OnRayEnter(Collider& objCollider);
    void OnRayExit(Collider& objCollider);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override { rayCaster->CastRay(); }

    void OnOfflineStorageLoaded() { character->SetActive(true); }
};

}  // namespace OvridGame::IdleSystem::Objects
