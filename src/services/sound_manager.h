#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/prelude.h"

namespace Platform {
class AudioClip;
class AudioSource;
}  // namespace Platform

namespace OvridGame::Managers {

struct SoundItem {
    std::string name;
    Ref<AudioClip> source;
};

/// Plays short clips by name through the audio source on its own object. The pitch climbs with every
/// sound and falls back after a second of quiet.
class SoundManager : public Utilities::Singleton<SoundManager> {
public:
    std::vector<SoundItem> sounds;
    float soundBetweenDuration = 0.0f;  ///< Seconds for which any sound blocks every other.
    float maXpinch = 0.0f;              ///< A pitch below this still climbs.
    bool isRevert = false;              ///< Quiet takes the pitch to 3 instead of back to where it began.

    /// A name that is not in `sounds` is silent, but counts as a sound.
    void PlaySound(std::string_view soundName);
    /// Raises the pitch one step.
    void CreatePinchSound();
    /// Does nothing.
    void CreateSerialSound(int /*time*/, std::string_view /*soundName*/) {}

private:
    void OnStart() override;
    void Update() override;

    Ref<AudioSource> _audioSource;
    float _pinchTimer = 0.0f;
    float _firstPinchValue = 0.0f;
    float _lastEffectorDuration = 0.0f;
};

}  // namespace OvridGame::Managers
