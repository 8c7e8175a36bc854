#pragma once

#include <concepts>
#include <utility>

#include "platform/tween/tween_state.h"

namespace Platform {

/// What a tween and a sequence have in common. A handle may be kept for any length of time: once its
/// tween is over, or when it never had one, every call on it does nothing.
template <class Self>
class TweenHandle {
public:
    /// Neither completed nor killed, and its target lives.
    bool IsActive() const { return _state && _state->target; }

    /// Stops it where it stands. No callback runs.
    void Kill() const;

    /// `call` is a method of `owner` or a callable, and takes no arguments. It is skipped once `owner`
    /// is gone. This one runs after every step, the last included.
    template <std::derived_from<Object> Owner, class Call>
    Self OnUpdate(Owner& owner, Call call) const {
        if (_state) _state->onUpdate.Set(owner, std::move(call));
        return Self(_state);
    }

    /// Runs once, after the last step.
    template <std::derived_from<Object> Owner, class Call>
    Self OnComplete(Owner& owner, Call call) const {
        if (_state) _state->onComplete.Set(owner, std::move(call));
        return Self(_state);
    }

protected:
    TweenHandle() = default;
    explicit TweenHandle(Ref<TweenState> state) : _state(state) {}

    Ref<TweenState> _state;
};

/// One value on its way to another; made by the functions of `tweens.h`. Set it up in the statement that
/// makes it: `Tweens::Scale(sign, Vec3(1.0f), 0.25f).From(Vec3(0.0f)).WithEase(Ease::OutBack);`
class Tween : public TweenHandle<Tween> {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(Ref<TweenState> state) : TweenHandle(state) {}

    /// `Ease::OutQuad` unless set.
    Tween WithEase(Ease ease) const;
    Tween WithDelay(float seconds) const;
    /// Plays `count` times in all, or `Forever`, each time from the same start.
    Tween WithLoops(int count) const;

    /// Starts from this value, and applies it at once, whatever the delay. Not for rotations or text.
    Tween From(float start) const { return StartAt(TweenValues::Pack(start)); }
    Tween From(Vec3 start) const { return StartAt(TweenValues::Pack(start)); }

private:
    friend class Sequence;

    Tween StartAt(Vec4 start) const;
};

/// Tweens on one time line, run in order of insertion; made by `Tweens::NewSequence`. Set each tween up
/// before adding it. Killing the sequence kills them all; killing one leaves the rest to their times.
class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(Ref<TweenState> state) : TweenHandle(state) {}

    /// After everything added so far has ended.
    Sequence Append(const Tween& tween) const;
    /// Side by side with the tween added last.
    Sequence Join(const Tween& tween) const;
    /// `at` seconds into the sequence.
    Sequence Insert(double at, const Tween& tween) const;
};

}  // namespace Platform
