/*
 * Plays clips through a fixed set of OpenAL sources. Play reuses the source that began longest ago
 * and attaches the clip's buffer to it. BufferOf uploads a clip at its first use and keeps the
 * buffer until destruction.
 */
#include "host/audio/voices.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace Host {

Voices::Voices(ALCdevice* device, const ALCint* attributes)
    : _device(device), _context(device ? alcCreateContext(device, attributes) : nullptr) {
    if (!_context || !alcMakeContextCurrent(_context.get())) throw std::runtime_error("No sound card");
    alGenSources(static_cast<ALsizei>(_sources.size()), _sources.data());
}

Voices::~Voices() {
    // Sources go first, since OpenAL refuses to delete a buffer that a source still holds.
    alDeleteSources(static_cast<ALsizei>(_sources.size()), _sources.data());
    for (const LoadedClip& loaded : _clips) alDeleteBuffers(1, &loaded.buffer);
}

void Voices::Play(const Platform::Sound& sound) {
    if (sound.pitch <= 0.0f || sound.gain <= 0.0f) return;
    // Turns sources 1 2 3 into 2 3 1: the oldest is reused and becomes the newest.
    std::rotate(_sources.begin(), _sources.begin() + 1, _sources.end());
    const ALuint source = _sources.back();
    // OpenAL does not let the buffer of a playing source be changed.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(*sound.clip)));
    alSourcef(source, AL_PITCH, sound.pitch);
    alSourcef(source, AL_GAIN, sound.gain);
    alSourcePlay(source);
}

ALuint Voices::BufferOf(const Platform::AudioClip& clip) {
    for (const LoadedClip& loaded : _clips) {
        if (loaded.clip.Get() == &clip) return loaded.buffer;
    }
    ALuint& buffer = _clips.emplace_back(LoadedClip{clip}).buffer;
    alGenBuffers(1, &buffer);
    const std::span samples(clip.samples);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 clip.sampleRate);
    return buffer;
}

void Voices::DestroyContext::operator()(ALCcontext* context) const {
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

}  // namespace Host
