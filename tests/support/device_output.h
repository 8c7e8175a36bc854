#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/audio/haptics.h"
#include "platform/audio/sound.h"
#include "support/test_game.h"

namespace Testing {

/// Stands in for the speaker and the motor, from now on and over restarts. Declare it after its game.
class DeviceOutput {
public:
    struct Heard {
        std::string clip;  ///< Its name, such as "click".
        float pitch;
        float gain;
    };

    explicit DeviceOutput(TestGame& game) : _game(game) {
        Connect(
            [this](const Sound& sound) {
                _sounds.push_back({std::string(sound.clip->Name()), sound.pitch, sound.gain});
            },
            [this](const Vibration& vibration) { _vibrations.push_back(vibration); });
    }
    DeviceOutput(const DeviceOutput&) = delete;
    DeviceOutput& operator=(const DeviceOutput&) = delete;
    ~DeviceOutput() { Connect(nullptr, nullptr); }

    // Each gives what has come since the last take of sounds, or of vibrations.

    std::vector<Heard> TakeSounds() { return std::exchange(_sounds, {}); }
    std::vector<std::string> TakeSoundNames() {
        std::vector<std::string> names;
        for (const Heard& sound : TakeSounds()) names.push_back(sound.clip);
        return names;
    }

    std::vector<Vibration> TakeVibrations() { return std::exchange(_vibrations, {}); }
    /// The one-shots among the vibrations.
    std::vector<HapticKind> TakeHaptics() {
        std::vector<HapticKind> kinds;
        for (const Vibration& vibration : TakeVibrations()) {
            if (vibration.command == Vibration::Command::OneShot) kinds.push_back(vibration.kind);
        }
        return kinds;
    }

private:
    void Connect(const std::function<void(const Sound&)>& speaker,
                 const std::function<void(const Vibration&)>& motor) {
        const auto plugInto = [&](Environment& environment) {
            environment.soundSink = speaker;
            environment.vibrationSink = motor;
        };
        plugInto(_game.environment);
        if (Application::IsRunning()) plugInto(_game.App().Surroundings());
    }

    TestGame& _game;
    std::vector<Heard> _sounds;
    std::vector<Vibration> _vibrations;
};

}  // namespace Testing
