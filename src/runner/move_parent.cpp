/*
 * Trails the tagged follower along the track. The start finds its spline component, sets the
 * configured speed and holds it paused; each frame of a running level then lets it play and draws
 * this object part of the way after it.
 */
#include "runner/move_parent.h"

#include "framework/settings/game_settings.h"
#include "platform/core/log.h"
#include "platform/scene/find.h"
#include "platform/spline/spline_follower.h"
#include "runner/level_gate.h"
#include "runner/tags.h"

namespace Game::Scripts::Play {

using Settings::GameSettings;

void MoveParent::OnStart() {
    _followingObject = FindWithTag(Tags::Follower);
    if (_followingObject) _followingController = _followingObject->Get<SplineFollower>();
    // A missing object and a missing component both end here, and `Update` then does nothing.
    if (!_followingController) {
        return Log::Error("{}: there is no object tagged \"{}\" with a spline follower to run after", Name(),
                          Tags::Follower);
    }
    _followingController->speed = GameSettings::Current()->followerSpeed;
    _followingController->Pause();
}

void MoveParent::Update() {
    if (!_followingController || !IsLevelRunning()) return;
    _followingController->Play();
    RunInfinite();
}

void MoveParent::RunInfinite() {
    Transform& transform = GetTransform();
    const Transform& follower = _followingObject->transform;
    // The part of the remaining gap closed in one call: with 0.25, a gap of 8 becomes 6, then 4.5.
    const float share = Clamp01(GameSettings::Current()->relativeFollowDelay);
    transform.SetLocalPosition(Lerp(transform.LocalPosition(), follower.LocalPosition(), share));
    transform.SetRotation(follower.Rotation());
}

}  // namespace Game::Scripts::Play
