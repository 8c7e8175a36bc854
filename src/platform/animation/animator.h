#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/callbacks.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// A movement that plays once.
struct AnimationClip {
    std::string trigger;  ///< The name that starts it.
    float seconds = 0.0f;
    /// Poses whatever the clip moves, for a progress that runs evenly from 0 to exactly 1.
    std::function<void(float progress)> pose;
    /// After the last pose. Not for a clip that was cut short.
    Callbacks<> finished;
};

/// Plays one clip at a time, started by named triggers, and holds named numbers that steer a running blend.
class Animator : public Component {
public:
    bool usesRealTime = false;  ///< Goes on while the game is paused.
    /// Poses the object from the float parameters, in every frame in which the animator's time moves.
    std::function<void(const Animator&)> blend;

    AnimationClip& AddClip(std::string trigger, float seconds, std::function<void(float progress)> pose);

    /// The clip takes over later in this frame, or once the object is active; one that is playing already
    /// just goes on. Of several triggers the last counts. Throws for a name that no clip has.
    void SetTrigger(std::string_view trigger);

    /// 0 for a parameter that has not been set.
    float GetFloat(std::string_view name) const;
    /// With a `dampTime`, goes only `deltaTime`'s worth of the way: called again and again, it covers
    /// 63 % of the gap in each `dampTime`.
    void SetFloat(std::string_view name, float value, float dampTime = 0.0f, float deltaTime = 0.0f);

private:
    class System;

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);

    std::list<AnimationClip> _clips;
    AnimationClip* _triggered = nullptr;
    AnimationClip* _playing = nullptr;
    float _elapsed = 0.0f;
    std::map<std::string, float, std::less<>> _floats;
};

}  // namespace Platform
