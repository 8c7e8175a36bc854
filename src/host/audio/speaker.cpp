#include "host/audio/speaker.h"

#include <chrono>
#include <exception>

#include <AL/alext.h>
#include <SDL.h>

#include "host/audio/voices.h"
#include "platform/core/log.h"

namespace Host {
namespace {

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*code*/,
                     const char* /*pattern*/, ...) {}

/// On Linux, ALSA prints a screenful on standard error for every card it fails to find. The library
/// stays loaded, since it would forget the handler otherwise.
void HushAlsa() {
    static void* const library = SDL_LoadObject("libasound.so.2");
    void* const setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

std::unique_ptr<Voices> Open(const char* cardName) {
    HushAlsa();
    // The sounds have no place in the scene, so the filters that would give them one stay off.
    constexpr ALCint Attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    return std::make_unique<Voices>(alcOpenDevice(cardName), Attributes);
}

}  // namespace

Speaker::Speaker(const char* cardName) {
    SDL_setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    _opening = std::async(std::launch::async, Open, cardName);
}

Speaker::~Speaker() = default;

void Speaker::Update() {
    if (!_opening.valid() || _opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    try {
        _voices = _opening.get();
    } catch (const std::exception& error) {
        Platform::Log::Warning("{}: the game plays in silence", error.what());
    }
}

void Speaker::Play(const Platform::Sound& sound) {
    if (_voices) _voices->Play(sound);
}

}  // namespace Host
