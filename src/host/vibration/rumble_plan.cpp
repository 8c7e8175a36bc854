/*
 * Merges haptic requests into one motor strength for a given moment. Add turns a request into
 * pulses in absolute time, and At picks the strongest that covers the time asked for. The
 * continuous pulse and the one-shot pattern are held apart, so a new one replaces its own sort and
 * leaves the other running.
 */
#include "host/vibration/rumble_plan.h"

#include "platform/math/math.h"

namespace Host {
namespace {

using Platform::HapticKind;
using Platform::Vibration;

/// Counted from 0.
std::array<RumblePlan::Pulse, 3> PulsesOf(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection: return {{{0.0, 0.012, 0.3f}}};
        case HapticKind::Success: return {{{0.0, 0.03, 0.45f}, {0.1, 0.16, 0.9f}}};
        case HapticKind::Warning: return {{{0.0, 0.06, 0.9f}, {0.14, 0.19, 0.5f}}};
        case HapticKind::Failure: return {{{0.0, 0.05, 0.7f}, {0.1, 0.15, 0.7f}, {0.2, 0.3, 1.0f}}};
        case HapticKind::LightImpact: return {{{0.0, 0.02, 0.35f}}};
        case HapticKind::MediumImpact: return {{{0.0, 0.035, 0.6f}}};
        case HapticKind::HeavyImpact: return {{{0.0, 0.07, 1.0f}}};
        case HapticKind::RigidImpact: return {{{0.0, 0.018, 1.0f}}};
        case HapticKind::SoftImpact: return {{{0.0, 0.07, 0.3f}}};
        case HapticKind::None: break;
    }
    return {};
}

}  // namespace

void RumblePlan::Add(const Vibration& vibration, double now) {
    if (vibration.command == Vibration::Command::Continuous) {
        _continuous = {now, now + vibration.seconds, Platform::Clamp01(vibration.intensity)};
    } else if (vibration.command == Vibration::Command::StopContinuous) {
        _continuous = {};
    } else if (vibration.plainFallback) {
        _oneShot = PulsesOf(vibration.kind);
        // Success added at 10 s buzzes from 10.0 to 10.03 at 0.45, then from 10.1 to 10.16 at 0.9.
        for (Pulse& pulse : _oneShot) {
            pulse.start += now;
            pulse.end += now;
        }
    }
}

RumblePlan::Pulse RumblePlan::At(double now) const {
    Pulse strongest;
    for (const Pulse& pulse : {_continuous, _oneShot[0], _oneShot[1], _oneShot[2]}) {
        // The end is exclusive, so an unfilled slot, whose start equals its end, never matches. On
        // a tie the continuous pulse wins, as it is compared first.
        if (pulse.start <= now && now < pulse.end && pulse.strength > strongest.strength) strongest = pulse;
    }
    return strongest;
}

}  // namespace Host
