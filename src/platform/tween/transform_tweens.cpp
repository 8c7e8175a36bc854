/*
 * Builds the tweens that move, scale, turn or hop a transform, or slide a spline follower. Most
 * pass a getter and a setter to `Value`; `Rotate` and `Jump` fill in `read` and `write` on the
 * state from `Begin` themselves, since their path is no plain blend of two vectors. The lambdas
 * hold the target by reference, which works because the runner ends a tween instead of stepping it
 * once its target is gone.
 */
#include "platform/scene/transform.h"
#include "platform/spline/spline_follower.h"
#include "platform/tween/tweens.h"

namespace Platform::Tweens {
namespace {

template <auto Get, auto Set>
Tween WholeVector(Transform& target, Vec3 to, float seconds) {
    return Value(
        target, [&target] { return (target.*Get)(); }, [&target](Vec3 value) { (target.*Set)(value); }, to,
        seconds);
}

template <auto Get, auto Set>
Tween OneCoordinate(Transform& target, Along axis, float to, float seconds) {
    const int index = static_cast<int>(axis);
    const auto get = [&target, index] { return (target.*Get)()[index]; };
    // Reads the whole vector afresh at each step and replaces one coordinate, so a tween of X and
    // one of Y can run on the same transform without undoing each other.
    const auto set = [&target, index](float value) {
        Vec3 whole = (target.*Get)();
        whole[index] = value;
        (target.*Set)(whole);
    };
    return Value(target, get, set, to, seconds);
}

Vec4 PackRotation(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// The constructor takes w first while the packed form keeps it last, so the order here must mirror
// `PackRotation`.
Quat UnpackRotation(Vec4 packed) {
    return {packed.w, packed.x, packed.y, packed.z};
}

}  // namespace

Tween Move(Transform& target, Vec3 to, float seconds) {
    return WholeVector<&Transform::Position, &Transform::SetPosition>(target, to, seconds);
}

Tween Move(Transform& target, Along axis, float to, float seconds) {
    return OneCoordinate<&Transform::Position, &Transform::SetPosition>(target, axis, to, seconds);
}

Tween LocalMove(Transform& target, Vec3 to, float seconds) {
    return WholeVector<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, to, seconds);
}

Tween LocalMove(Transform& target, Along axis, float to, float seconds) {
    return OneCoordinate<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, axis, to, seconds);
}

Tween Scale(Transform& target, Vec3 to, float seconds) {
    return WholeVector<&Transform::LocalScale, &Transform::SetLocalScale>(target, to, seconds);
}

Tween Scale(Transform& target, Along axis, float to, float seconds) {
    return OneCoordinate<&Transform::LocalScale, &Transform::SetLocalScale>(target, axis, to, seconds);
}

Tween Rotate(Transform& target, Vec3 to, float seconds) {
    TweenState& state = Begin(target, PackRotation(Euler(to)), seconds);
    state.read.Set([&target] { return PackRotation(target.Rotation()); });
    // A quaternion and its negative are the same rotation, but `glm::mix` does not pick the nearer
    // of the two. From no turn to a packed (0, 0.71, 0, -0.71) the dot is -0.71, so the goal is
    // negated and the target turns 90 degrees one way instead of 270 the other.
    state.write.Set([&target](const TweenState& self, float progress) {
        // Half a turn is as short either way; the margin keeps rounding from picking the direction.
        const Vec4 goal = glm::dot(self.from, self.to) < -1e-5f ? -self.to : self.to;
        target.SetRotation(
            glm::normalize(glm::mix(UnpackRotation(self.from), UnpackRotation(goal), progress)));
    });
    return Tween(state);
}

Tween Jump(Transform& target, Vec3 to, float height, float seconds) {
    TweenState& state = Begin(target, TweenValues::Pack(to), seconds);
    state.read.Set([&target] { return TweenValues::Pack(target.Position()); });
    state.write.Set([&target, height](const TweenState& self, float progress) {
        // A parabola that is 0 at both ends, so the hop starts and lands on the line: at progress
        // 0.5 it gives 4 * height * 0.25 = height, at 0.25 three quarters of that.
        const float lift = 4.0f * height * progress * (1.0f - progress);
        target.SetPosition(TweenValues::At<Vec3>(self, progress) + Axis::Up * lift);
    });
    // Replaces the default `OutQuad`, under which the peak at progress 0.5 would come well before
    // half the time.
    return Tween(state).WithEase(Ease::Linear);
}

Tween Slide(SplineFollower& target, float to, float seconds) {
    const auto get = [&target] { return target.Position(); };
    const auto set = [&target](float position) { target.SetPosition(position); };
    return Value(target, get, set, to, seconds);
}

}  // namespace Platform::Tweens
