/*
 * Steps the enabled animators once a frame, each on game time or real time. SetTrigger only notes
 * which clip is wanted; Advance picks it up, poses it by its progress and reports its end. The
 * blend runs before the clip, so where both move the same thing the clip has the last word.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/roster.h"
#include "platform/time/time.h"

namespace Platform {

class Animator::System : public Roster<Animator> {
public:
    static constexpr FramePhase Phase = FramePhase::Animators;

    void Step() override {
        ForEach([](Animator& animator) {
            Guarded(animator,
                    [&] { animator.Advance(animator.usesRealTime ? Time::RealDelta() : Time::Delta()); });
        });
    }
};

AnimationClip& Animator::AddClip(std::string trigger, float seconds, std::function<void(float)> pose) {
    return _clips.emplace_back(AnimationClip{std::move(trigger), seconds, std::move(pose)});
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto clip = std::ranges::find(_clips, trigger, &AnimationClip::trigger);
    if (clip == _clips.end()) throw ArgumentOutOfRangeError("trigger", trigger);
    // The pointer stays valid when more clips are added, because a list does not move its
    // elements.
    _triggered = &*clip;
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = _floats.find(name);
    return found == _floats.end() ? 0.0f : found->second;
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    auto found = _floats.find(name);
    if (found == _floats.end()) found = _floats.emplace(name, 0.0f).first;
    // The share of the gap that remains is exp(-deltaTime / dampTime), which makes the result
    // independent of frame rate. From 0 towards 10 with both times at 0.1, about 0.37 of the gap
    // remains, giving 6.3.
    found->second = dampTime > 0.0f ? Lerp(value, found->second, std::exp(-deltaTime / dampTime)) : value;
}

void Animator::OnEnable() {
    Services::Get<System>().Add(*this);
}

void Animator::OnDisable() {
    Services::Get<System>().Remove(*this);
    // Cuts the clip short without invoking its finished callbacks. A trigger still waiting is kept
    // and starts its clip after the next enable.
    _playing = nullptr;
}

void Animator::Advance(float seconds) {
    if (blend && seconds > 0.0f) blend(*this);

    if (AnimationClip* next = std::exchange(_triggered, nullptr); next && next != _playing) {
        _playing = next;
        _elapsed = 0.0f;
    }
    if (!_playing) return;

    AnimationClip& clip = *_playing;
    _elapsed += seconds;
    // A clip of zero seconds is over in its first step, so the division below does not meet that
    // zero.
    const bool isOver = _elapsed + Clock::Tolerance >= clip.seconds;
    // Cleared before the pose and the callbacks run, so the clip counts as over even if one of
    // them throws.
    if (isOver) _playing = nullptr;
    if (clip.pose) clip.pose(isOver ? 1.0f : _elapsed / clip.seconds);
    if (isOver) clip.finished.Invoke();
}

}  // namespace Platform
