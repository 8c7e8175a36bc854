/*
 * Plays planned vibrations on the first haptic device that supports rumble. Play adds to the plan
 * and Update sends the device the pulse due now, if it has changed.
 */
#include "host/vibration/motor.h"

#include <utility>

#include <SDL.h>

#include "platform/math/math.h"

namespace Host {
namespace {

double Now() {
    return static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

}  // namespace

void Motor::Play(const Platform::Vibration& vibration) {
    // The flag is set before the search, so a failed one is not repeated.
    if (!std::exchange(_hasSearched, true)) FindDevice();
    _plan.Add(vibration, Now());
    Update();
}

void Motor::Update() {
    if (!_device) return;
    const double now = Now();
    const RumblePlan::Pulse pulse = _plan.At(now);
    // An unchanged pulse is left running instead of being started again.
    if (pulse == std::exchange(_playing, pulse)) return;
    if (pulse.strength > 0.0f) {
        // With its length, so that it also ends when no frame follows.
        const int milliseconds = Platform::SaturateToInt((pulse.end - now) * 1000.0 + 1.0);
        // A pulse with 0.25 seconds left is played for 251 milliseconds.
        SDL_HapticRumblePlay(_device.get(), pulse.strength, static_cast<Uint32>(milliseconds));
    } else {
        SDL_HapticRumbleStop(_device.get());
    }
}

void Motor::FindDevice() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int index = 0; index < SDL_NumHaptics() && !_device; ++index) {
        _device.reset(SDL_HapticOpen(index));
        // A device that cannot rumble is closed, and the loop tries the next.
        if (_device && SDL_HapticRumbleInit(_device.get()) != 0) _device.reset();
    }
}

}  // namespace Host
