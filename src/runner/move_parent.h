#pragma once

#include "framework/prelude.h"

namespace Platform {
class SplineFollower;
}

namespace Game::Scripts::Play {

/// The frame that carries the player and its steering target down the track. While the level runs it
/// trails the object tagged "Follower", which needs a spline follower and the same parent.
class MoveParent : public Component {
public:
    float followingDelay = 0.0f;  ///< Not used: the lag is `GameSettings::relativeFollowDelay`.

    /// One frame's step towards the follower.
    void RunInfinite();

private:
    void OnStart() override;
    void Update() override;

    Ref<SceneObject> _followingObject;
    Ref<SplineFollower> _followingController;
};

}  // namespace Game::Scripts::Play
