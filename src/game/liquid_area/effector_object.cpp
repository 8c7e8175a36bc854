/*
 * Keeps a list of the jellies that touch this trigger and pushes on them each frame while the
 * first mouse button is held in the liquid scene. The trigger callbacks fill and shrink the list,
 * and `LiquidFactory` empties it when it swaps the container.
 */
#include "game/liquid_area/effector_object.h"

#include <algorithm>

#include "game/liquid_area/jelly_fier.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "services/game_manager.h"

namespace Game::Scripts::Mixora::LiquidArea {

using namespace OvridGame::Managers;

void EffectorObject::ResetJellyFiers() {
    std::ranges::fill(jellyFiers, Ref<JellyFier>());
}

void EffectorObject::Update() {
    if (GameManager::Instance().Scene() != SceneType::Liquid || !Input::MouseButton(0).held) return;
    for (const Ref<JellyFier>& jelly : jellyFiers) {
        if (jelly) jelly->ApplyPressureToPoint(effectorPoint->Position(), pressureForce);
    }
}

void EffectorObject::OnTriggerEnter(Collider& other) {
    const Ref<JellyFier> jelly = other.Owner().Get<JellyFier>();
    if (!jelly || std::ranges::count(jellyFiers, jelly) > 0) return;
    // After a reset the empty slots are reused before the list grows.
    if (const auto vacant = std::ranges::find(jellyFiers, Ref<JellyFier>()); vacant != jellyFiers.end()) {
        *vacant = jelly;
    } else {
        jellyFiers.push_back(jelly);
    }
}

void EffectorObject::OnTriggerExit(Collider& other) {
    // Without the test, a collider with no jelly would erase the vacant slots, which compare equal
    // to an empty reference.
    if (const Ref<JellyFier> jelly = other.Owner().Get<JellyFier>()) std::erase(jellyFiers, jelly);
}

}  // namespace Game::Scripts::Mixora::LiquidArea
