#pragma once

#include <memory>

#include <SDL_haptic.h>

#include "host/vibration/rumble_plan.h"

namespace Host {

/// The device's vibration motor; nothing happens where there is none. It is looked for at the first
/// vibration, which keeps that out of the start. It must go before SDL is shut down.
class Motor {
public:
    void Play(const Platform::Vibration& vibration);
    /// Once a frame.
    void Update();

private:
    struct Close {
        void operator()(SDL_Haptic* device) const { SDL_HapticClose(device); }
    };

    void FindDevice();

    bool _hasSearched = false;
    std::unique_ptr<SDL_Haptic, Close> _device;
    RumblePlan _plan;
    RumblePlan::Pulse _playing;
};

}  // namespace Host
