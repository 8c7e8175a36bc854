/*
 * Builds vibration requests and passes them to the host's sink; without a sink they are dropped.
 */
#include "platform/audio/haptics.h"

#include "platform/application.h"

namespace Platform::Haptics {
namespace {

void Send(const Vibration& vibration) {
    if (const auto& sink = Application::Current().Surroundings().vibrationSink) sink(vibration);
}

}  // namespace

void Play(HapticKind kind, bool plainFallback) {
    // None is filtered here because Send passes on whatever it gets, and continuous commands leave
    // their kind at None.
    if (kind != HapticKind::None) Send({.kind = kind, .plainFallback = plainFallback});
}

void PlayContinuous(float intensity, float sharpness, float seconds) {
    Send({.command = Vibration::Command::Continuous,
          .intensity = intensity,
          .sharpness = sharpness,
          .seconds = seconds});
}

void StopContinuous() {
    Send({.command = Vibration::Command::StopContinuous});
}

}  // namespace Platform::Haptics
