/*
 * Keeps the character hidden from creation until the stack reports that it is rebuilt, and fades
 * scenery as the ray caster's hits begin and end.
 */
#include "idle/objects/idle_player.h"

#include "idle/storages/player_storage.h"
#include "services/fader.h"

namespace OvridGame::IdleSystem::Objects {

using Managers::Fader;

void IdlePlayer::OnCreate() {
    character->SetActive(false);
    storage->onOfflineStorageLoaded.Add(*this, &IdlePlayer::OnOfflineStorageLoaded);
}

void IdlePlayer::OnDestroy() {
    // The storage may already be gone at teardown.
    if (storage) storage->onOfflineStorageLoaded.Remove(*this);
}

void IdlePlayer::OnRayEnter(Collider& objCollider) {
    if (const Ref<Fader> fader = objCollider.Owner().Get<Fader>()) fader->SetRendererAlpha0();
}

void IdlePlayer::OnRayExit(Collider& objCollider) {
    if (const Ref<Fader> fader = objCollider.Owner().Get<Fader>()) fader->SetRendererAlpha1();
}

}  // namespace OvridGame::IdleSystem::Objects
