#pragma once

#include <array>
#include <memory>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/sound.h"

namespace Host {

/// Mixes sounds on one OpenAL device. There is one at a time.
class Voices {
public:
    /// Takes over `device`. `attributes` are those of the context, ended by 0. Throws when the device is
    /// null or cannot play.
    Voices(ALCdevice* device, const ALCint* attributes);
    ~Voices();

    /// When every voice is busy, the one that began first gives way.
    void Play(const Platform::Sound& sound);

private:
    struct CloseDevice {
        void operator()(ALCdevice* device) const { alcCloseDevice(device); }
    };
    struct DestroyContext {
        void operator()(ALCcontext* context) const;
    };
    struct LoadedClip {
        Platform::Ref<const Platform::AudioClip> clip;
        ALuint buffer = 0;
    };

    ALuint BufferOf(const Platform::AudioClip& clip);

    std::unique_ptr<ALCdevice, CloseDevice> _device;
    std::unique_ptr<ALCcontext, DestroyContext> _context;
    std::array<ALuint, 16> _sources{};  ///< The one that began first, first.
    std::vector<LoadedClip> _clips;
};

}  // namespace Host
