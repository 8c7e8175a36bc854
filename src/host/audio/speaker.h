#pragma once

#include <future>
#include <memory>

#include "platform/audio/sound.h"

namespace Host {

class Voices;

/// The sound card. Finding it can take a good part of a second, so that is done on a thread of its own;
/// sounds are dropped until it is there. With no card there is one warning, and silence.
class Speaker {
public:
    /// Opens the card of that name, or the default one. It sets an environment variable, so make it before
    /// anything that starts threads.
    explicit Speaker(const char* cardName = nullptr);
    ~Speaker();

    /// Once a frame.
    void Update();
    void Play(const Platform::Sound& sound);

private:
    std::future<std::unique_ptr<Voices>> _opening;
    std::unique_ptr<Voices> _voices;
};

}  // namespace Host
