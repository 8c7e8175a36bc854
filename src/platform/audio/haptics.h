#pragma once

namespace Platform {

enum class HapticKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

/// What the device's motor is asked for; see `Environment::vibrationSink`.
struct Vibration {
    enum class Command { OneShot, Continuous, StopContinuous };

    Command command = Command::OneShot;

    HapticKind kind = HapticKind::None;  ///< Of a one-shot.
    bool plainFallback = false;          ///< Whether a motor that can only buzz plays the one-shot too.

    // Of a continuous one.
    float intensity = 0.0f;
    float sharpness = 0.0f;
    float seconds = 0.0f;
};

namespace Haptics {

/// `HapticKind::None` plays nothing.
void Play(HapticKind kind, bool plainFallback = true);

/// `intensity` and `sharpness` run from 0 to 1; `seconds` are real ones. Replaces the one under way.
void PlayContinuous(float intensity, float sharpness, float seconds);
void StopContinuous();

}  // namespace Haptics
}  // namespace Platform
