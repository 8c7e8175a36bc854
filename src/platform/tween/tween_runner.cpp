/*
 * Steps the tweens and sequences once a frame while the clock runs, then returns the slots of
 * ended ones for reuse. `Step` calls `Advance` on whatever is not in a sequence; `Advance` writes
 * a value or passes the delta on to the members, then runs the callbacks. `End` marks a state as
 * ended and unlinks it from its target's chain at once, but its memory stays valid until
 * `Recycle`, so a callback may end the very tween that is running it.
 */
#include "platform/tween/tween_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/time/clock.h"

namespace Platform {
namespace {

void Advance(TweenState& state, double delta);

/// Writes the value of `time` seconds after the delay; returns whether that was the last.
bool AdvanceValue(TweenState& state, double time) {
    // Reads the start at the first step after the delay, and not again for later loops.
    if (!std::exchange(state.knowsStart, true)) state.from = state.read();

    // Three loops of 2 seconds are over at 6, and the share then stays 1 so that the end value is
    // written. A finite tween of no length is over at its first step.
    const bool isOver = state.loops >= 0 && time + Clock::Tolerance >= state.seconds * state.loops;
    float share = 1.0f;
    if (!isOver && state.seconds > 0.0) {
        // With loops of 2 seconds, a time of 5 is 1 second into the third, a share of 0.5. A time
        // just below 0, let through by the tolerance, counts as 0.
        const double intoLoop = time < state.seconds ? std::max(time, 0.0) : std::fmod(time, state.seconds);
        share = static_cast<float>(intoLoop / state.seconds);
    }
    state.write(state, Eased(state.ease, share));
    return isOver;
}

/// Returns whether the sequence is through.
bool AdvanceMembers(TweenState& sequence, double delta) {
    bool isOver = sequence.elapsed + Clock::Tolerance >= sequence.seconds;
    for (TweenState* member = sequence.firstMember; member && sequence.target; member = member->nextMember) {
        if (member->IsAlive()) Advance(*member, delta);
        // Tested after the step: a member still alive, such as an endless one, holds the sequence
        // open past its length.
        if (member->IsAlive()) isOver = false;
    }
    return isOver;
}

// Any call out of here may kill the tween or destroy its target, hence the repeated tests.
void Advance(TweenState& state, double delta) {
    if (!state.target) return TweenRunner::End(state);
    state.elapsed += delta;
    const double time = state.elapsed - state.delay;
    if (time < -Clock::Tolerance) return;

    bool isOver = false;
    try {
        // Having no `write` is what marks a sequence.
        isOver = state.write ? AdvanceValue(state, time) : AdvanceMembers(state, delta);
    } catch (const std::exception& error) {
        LogFailure(state.Name(), error);
        // Ending it keeps a tween that failed once from failing again each frame; `onComplete`
        // does not run.
        return TweenRunner::End(state);
    }
    if (state.IsAlive() && state.target) state.onUpdate.Invoke();
    if (isOver && state.IsAlive() && state.target) {
        // Ended before the callback, so inside it the tween already counts as over, and killing
        // all tweens of the target passes it by.
        TweenRunner::End(state);
        state.onComplete.Invoke();
    }
}

}  // namespace

TweenState& TweenRunner::Add(const Object& target) {
    // Grows by half plus 16, so from nothing the room goes to 16, then 40, then 76.
    if (_vacant.empty()) Reserve(Capacity() + Capacity() / 2 + 16);
    TweenState& state = _inUse.emplace_back(_vacant.back())->emplace(target);
    _vacant.pop_back();

    TweenState*& first = ChainOf(target);
    state.nextInChain = first;
    // Points at whatever pointer leads here, the chain's head or the previous state's
    // `nextInChain`, so `End` can unlink without walking the chain.
    state.linkToThis = &first;
    if (first) first->linkToThis = &state.nextInChain;
    first = &state;
    return state;
}

void TweenRunner::End(TweenState& state) {
    if (!state.IsAlive()) return;
    state.Retire();
    *state.linkToThis = state.nextInChain;
    if (state.nextInChain) state.nextInChain->linkToThis = state.linkToThis;
    for (TweenState* member = state.firstMember; member; member = member->nextMember) End(*member);
}

void TweenRunner::EndAllOf(const Object& target) {
    // An ended tween still points on down the chain, so the walk may pass through it.
    for (TweenState* state = ChainOf(target); state; state = state->nextInChain) {
        // Targets with the same hash share a chain, hence the comparison.
        if (state->target.Get() == &target) End(*state);
    }
}

void TweenRunner::Reserve(std::size_t count) {
    _inUse.reserve(count);
    _vacant.reserve(count);
    while (_slots.size() < count) _vacant.push_back(_slots.emplace_back(std::make_unique<Slot>()).get());
}

std::size_t TweenRunner::Count() const {
    return std::ranges::count_if(_inUse,
                                 [](const Slot* slot) { return (*slot)->IsAlive() && (*slot)->target; });
}

void TweenRunner::Step() {
    const Clock& clock = Services::Get<Clock>();
    if (clock.IsRunning()) {
        // The count is taken before the loop, so tweens started by a callback wait for the next
        // frame. Indexing is needed because adding them may reallocate `_inUse`.
        for (std::size_t i = 0, count = _inUse.size(); i < count; ++i) {
            TweenState& state = **_inUse[i];
            if (state.IsAlive() && !state.sequence) Advance(state, clock.frameDelta);
        }
    }
    Recycle();
}

TweenState*& TweenRunner::ChainOf(const Object& target) {
    constexpr std::uint64_t GoldenRatio = 0x9E3779B97F4A7C15;
    // The top 10 bits of the product give an index from 0 to 1023.
    return _chains[reinterpret_cast<std::uintptr_t>(&target) * GoldenRatio >> (64 - ChainBits)];
}

// An ended member stays for as long as its sequence does, whose list runs through it.
void TweenRunner::Recycle() {
    std::erase_if(_inUse, [this](Slot* slot) {
        if ((*slot)->IsAlive() || (*slot)->sequence) return false;
        slot->reset();
        _vacant.push_back(slot);
        return true;
    });
}

}  // namespace Platform
