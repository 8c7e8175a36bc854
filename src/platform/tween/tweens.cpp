/*
 * Passes the free functions on to the `TweenRunner` service, which holds all the state.
 */
#include "platform/tween/tweens.h"

#include <algorithm>

#include "platform/tween/tween_runner.h"

namespace Platform::Tweens {

TweenState& Begin(const Object& target, Vec4 to, float seconds) {
    TweenState& state = Services::Get<TweenRunner>().Add(target);
    state.to = to;
    // A negative duration becomes 0, so the tween jumps to its end value at its first step.
    state.seconds = std::max(0.0f, seconds);
    return state;
}

Sequence NewSequence(const Object& target) {
    // `write` stays unset, and by that the runner knows it for a sequence.
    return Sequence(Services::Get<TweenRunner>().Add(target));
}

void Kill(const Object& target) {
    Services::Get<TweenRunner>().EndAllOf(target);
}

void Reserve(std::size_t tweens, std::size_t sequences) {
    Services::Get<TweenRunner>().Reserve(tweens + sequences);
}

std::size_t Capacity() {
    return Services::Get<TweenRunner>().Capacity();
}

std::size_t Count() {
    return Services::Get<TweenRunner>().Count();
}

}  // namespace Platform::Tweens
