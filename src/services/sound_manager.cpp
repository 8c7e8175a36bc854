/*
 * `PlaySound` and `Update` work against each other on the audio source's pitch: each accepted
 * sound raises it and restarts a one-second timer, and `Update` changes it back once the timer
 * runs out. `OnStart` must come first, since it finds the source and notes the starting pitch.
 */
#include "services/sound_manager.h"

#include <algorithm>

#include "framework/utilities/once_per_interval.h"
#include "platform/audio/audio_source.h"
#include "platform/time/time.h"
#include "services/persist_manager.h"

namespace OvridGame::Managers {
namespace {

constexpr float PitchStep = 0.2f;
constexpr float QuietSeconds = 1.0f;
constexpr float RevertedPitch = 3.0f;

}  // namespace

void SoundManager::OnStart() {
    _audioSource = Owner().Get<AudioSource>();
    _firstPinchValue = _audioSource->pitch;
}

void SoundManager::Update() {
    _pinchTimer -= Time::Delta();
    if (_pinchTimer < 0.0f && _audioSource->pitch != _firstPinchValue) {
        _audioSource->pitch = isRevert ? RevertedPitch : _firstPinchValue;
    }
}

void SoundManager::PlaySound(std::string_view soundName) {
    if (!PersistManager::Instance().SoundsEnabled()) return;
    if (!Utilities::OncePerInterval(_lastEffectorDuration, soundBetweenDuration)) return;

    const auto item = std::ranges::find(sounds, soundName, &SoundItem::name);
    if (item != sounds.end()) _audioSource->PlayOneShot(item->source);
    CreatePinchSound();
}

void SoundManager::CreatePinchSound() {
    // The limit is tested before the step, so the pitch can end above it: from 1.0 with a limit of
    // 1.5 it goes 1.2, 1.4, 1.6 and stops.
    if (_audioSource->pitch < maXpinch) _audioSource->pitch += PitchStep;
    _pinchTimer = QuietSeconds;
}

}  // namespace OvridGame::Managers
