/*
 * Keeps enabled followers on their paths: the system advances them by the frame's time in the
 * splines phase. Setting a path or position, or enabling, places the object at once. Place notes
 * the version of the path's transform, which lets a follower that is not travelling move again
 * only when that version changes.
 */
#include "platform/spline/spline_follower.h"

#include <cmath>

#include "platform/core/roster.h"
#include "platform/time/time.h"

namespace Platform {

class SplineFollower::System : public Roster<SplineFollower> {
public:
    static constexpr FramePhase Phase = FramePhase::Splines;

    void Step() override {
        ForEach([seconds = Time::Delta()](SplineFollower& follower) { follower.Advance(seconds); });
    }
};

void SplineFollower::SetPath(Ref<Spline> path) {
    _path = path;
    Place();
}

void SplineFollower::SetPosition(float position) {
    _position = position;
    Place();
}

void SplineFollower::OnEnable() {
    Services::Get<System>().Add(*this);
    Place();
}

void SplineFollower::OnDisable() {
    Services::Get<System>().Remove(*this);
}

void SplineFollower::Advance(float seconds) {
    if (!_path) return;
    const float distance = _isPlaying ? speed * seconds : 0.0f;
    // A path without length would divide by zero below.
    if (distance != 0.0f && _path->Length() > 0.0f) {
        const float reached = _position + distance / _path->Length();
        // At speed 3 for 0.5 s on a path 30 long, 0.98 becomes 1.03: 0.03 when closed, 1 when
        // open.
        SetPosition(_path->IsClosed() ? reached - std::floor(reached) : Clamp01(reached));
    } else if (_path->GetTransform().Version() != _pathVersion) {
        Place();
    }
}

void SplineFollower::Place() {
    if (!_path) return;
    _pathVersion = _path->GetTransform().Version();
    GetTransform().SetPosition(_path->PointAt(_position));
    if (facesForward) GetTransform().SetRotation(LookRotation(_path->DirectionAt(_position)));
}

}  // namespace Platform
