#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/tween/tween.h"

namespace Platform {

class Image;
class Material;
class SplineFollower;
class Transform;
class WorldText;

/// One coordinate of a position or a scale. A tween of it leaves the other two alone.
enum class Along { X, Y, Z };

/// Starts tweens. The first argument is always the target: the tween ends when that is destroyed, goes on
/// while it is inactive, and is found by `Kill(target)`.
///
/// Tweens run on game time, in order of creation. Each reads its start value when it first runs, and
/// never completes inside the call that made it, even with a duration of 0. A callback may kill or start
/// any tween; one that it starts first runs in the next frame. Once warm, only `Type` allocates.
namespace Tweens {

// Transforms. Names without "Local" are in world space, except that a scale is always local.

Tween Move(Transform& target, Vec3 to, float seconds);
Tween Move(Transform& target, Along axis, float to, float seconds);
Tween LocalMove(Transform& target, Vec3 to, float seconds);
Tween LocalMove(Transform& target, Along axis, float to, float seconds);
Tween Scale(Transform& target, Vec3 to, float seconds);
Tween Scale(Transform& target, Along axis, float to, float seconds);
/// The shortest way to the rotation of these Euler angles.
Tween Rotate(Transform& target, Vec3 to, float seconds);
/// One hop that peaks `height` above the straight line. Its ease is `Ease::Linear` unless set.
Tween Jump(Transform& target, Vec3 to, float height, float seconds);

/// To a fraction of the follower's path.
Tween Slide(SplineFollower& target, float to, float seconds);

// Materials and widgets.

/// The main colour.
Tween Tint(Material& target, Color to, float seconds);
/// The alpha of the main colour.
Tween Fade(Material& target, float to, float seconds);
/// `name` must outlast the tween, as a literal does.
Tween Property(Material& target, std::string_view name, Color to, float seconds);
Tween Property(Material& target, std::string_view name, float to, float seconds);

Tween Tint(Image& target, Color to, float seconds);
/// Types `to` over the present text from its start, keeping rich-text tags and characters whole.
Tween Type(WorldText& target, std::string to, float seconds);

// Anything else.

/// For the functions here: a tween that has yet to be told how to read and write.
TweenState& Begin(const Object& target, Vec4 to, float seconds);

/// A float, `Vec3` or `Color` behind `T get()` and `set(T)`. They are called only while `target` lives.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get&>>>
Tween Value(const Object& target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
    TweenState& state = Begin(target, TweenValues::Pack(to), seconds);
    state.read.Set([get = std::move(get)] { return TweenValues::Pack(get()); });
    state.write.Set([set = std::move(set)](const TweenState& self, float progress) {
        set(TweenValues::At<T>(self, progress));
    });
    return Tween(state);
}

/// A field of `target`.
template <class T>
Tween Value(const Object& target, T& field, std::type_identity_t<T> to, float seconds) {
    return Value(
        target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

Sequence NewSequence(const Object& target);

/// Kills every tween and sequence of this very object; those of a scene object's transform are not those
/// of its components. The cost does not depend on how many other tweens run.
void Kill(const Object& target);

/// Makes room ahead of time. It is a reservation, not a limit.
void Reserve(std::size_t tweens, std::size_t sequences);
/// How many tweens and sequences together there is room for.
std::size_t Capacity();
/// Active tweens and sequences, those inside a sequence included.
std::size_t Count();

}  // namespace Tweens
}  // namespace Platform
