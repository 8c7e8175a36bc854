/*
 * Writes the settings made through a handle straight into the shared `TweenState`, where the
 * runner finds them at its next step. Adding a tween to a sequence links its state into the
 * sequence's list and shifts its delay.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <stdexcept>

#include "platform/tween/tween_runner.h"

namespace Platform {

template <class Self>
void TweenHandle<Self>::Kill() const {
    if (_state) TweenRunner::End(*_state);
}

// The body of `Kill` is not in the header, so both kinds of handle are instantiated here.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

Tween Tween::WithEase(Ease ease) const {
    if (_state) _state->ease = ease;
    return *this;
}

Tween Tween::WithDelay(float seconds) const {
    if (_state) _state->delay = seconds;
    return *this;
}

Tween Tween::WithLoops(int count) const {
    if (_state) _state->loops = count;
    return *this;
}

Tween Tween::StartAt(Vec4 start) const {
    if (!IsActive()) return *this;
    _state->from = start;
    // Keeps the runner from reading the target at the first step and overwriting `from`.
    _state->knowsStart = true;
    _state->write(*_state, 0.0f);
    return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
    return _state ? Insert(_state->seconds, tween) : *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    return _state ? Insert(_state->lastMemberStart, tween) : *this;
}

Sequence Sequence::Insert(double at, const Tween& tween) const {
    if (!_state || !tween._state) return *this;
    TweenState& member = *tween._state;
    if (member.sequence) throw std::invalid_argument("A tween can be in only one sequence");
    member.sequence = _state;
    // The start within the sequence becomes part of the member's delay, so the member needs no
    // clock of another kind.
    member.delay += at;
    // Puts a member added to a running sequence on the sequence's clock; both then grow by the
    // same delta.
    member.elapsed = _state->elapsed;

    TweenState** end = &_state->firstMember;
    while (*end) end = &(*end)->nextMember;
    *end = &member;
    // Leaves out the member's own delay, so a joined tween counts from `at` and not from when this
    // one starts to move.
    _state->lastMemberStart = at;
    // Two loops of 2 seconds, inserted at 1 with a delay of 0.5, end at 1.5 + 4 = 5.5. An endless
    // member counts as one loop here.
    _state->seconds = std::max(_state->seconds, member.delay + member.seconds * std::max(member.loops, 1));
    return *this;
}

}  // namespace Platform
