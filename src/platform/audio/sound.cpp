/*
 * Passes a sound to the host's sink, or drops it if the sink or the clip is missing.
 */
#include "platform/audio/sound.h"

#include "platform/application.h"

namespace Platform {

void PlayOnDevice(const Sound& sound) {
    const auto& sink = Application::Current().Surroundings().soundSink;
    if (sink && sound.clip) sink(sound);
}

}  // namespace Platform
