#pragma once

#include <string_view>
#include <type_traits>

#include "platform/core/inline_function.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/tween/ease.h"

namespace Platform {

/// A call that is skipped once its owner is gone.
class TweenCallback {
public:
    template <class Owner, class Call>
    void Set(Owner& owner, Call call) {
        _owner = owner;
        if constexpr (std::is_member_function_pointer_v<Call>) {
            _call.Set([&owner, call] { (owner.*call)(); });
        } else {
            _call.Set(std::move(call));
        }
    }

    void Invoke() {
        if (_owner) Guarded(*_owner, _call);
    }

private:
    Ref<const Object> _owner;
    InlineFunction<void()> _call;
};

/// The engine's side of a tween or a sequence; game code holds a `Tween` or a `Sequence`. It counts as
/// destroyed from the moment it completes or is killed.
struct TweenState final : Object {
    explicit TweenState(const Object& moved) : target(moved) {}

    std::string_view Name() const override { return target ? target->Name() : "Tween"; }
    using Object::Retire;

    Ref<const Object> target;
    Ref<TweenState> sequence;  ///< When set, the sequence runs this tween.
    double elapsed = 0.0;
    double delay = 0.0;
    double seconds = 0.0;  ///< Of one loop.
    int loops = 1;         ///< Endless when negative.
    Ease ease = Ease::OutQuad;
    bool knowsStart = false;
    Vec4 from;
    Vec4 to;
    /// Applies the eased `progress`. A sequence has none.
    InlineFunction<void(const TweenState& self, float progress)> write;
    TweenCallback onUpdate;
    TweenCallback onComplete;
    InlineFunction<Vec4()> read;

    // The members of a sequence, in order of insertion.
    TweenState* firstMember = nullptr;
    TweenState* nextMember = nullptr;
    double lastMemberStart = 0.0;

    // The chain in which `TweenRunner` looks the target up.
    TweenState* nextInChain = nullptr;
    TweenState** linkToThis = nullptr;
};

/// Whatever is tweened travels as four floats.
namespace TweenValues {

inline Vec4 Pack(float value) {
    return {value, 0.0f, 0.0f, 0.0f};
}
inline Vec4 Pack(Vec3 value) {
    return {value, 0.0f};
}
inline Vec4 Pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T Unpack(const Vec4& packed) {
    if constexpr (std::is_same_v<T, float>) {
        return packed.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {packed.x, packed.y, packed.z, packed.w};
    } else {
        return T(packed);
    }
}

/// Ends on the very value that was asked for, which interpolation may miss by a rounding.
template <class T>
T At(const TweenState& state, float progress) {
    return Unpack<T>(progress == 1.0f ? state.to : Lerp(state.from, state.to, progress));
}

}  // namespace TweenValues
}  // namespace Platform
