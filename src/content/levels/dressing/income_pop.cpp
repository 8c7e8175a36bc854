/*
 * A shared static remembers the pop shown last, and showing another cuts that one's slow shrink
 * short.
 */
#include "content/levels/dressing/income_pop.h"

#include "platform/tween/tweens.h"

namespace Content {

void IncomePop::OnEnable() {
    if (_latest && _latest->IsActiveAndEnabled() && _latest.Get() != this) _latest->MakeWay();
    _latest = this;
    Tweens::Scale(GetTransform(), {}, seconds).From(Vec3(1.0f)).WithEase(Ease::InBack);
}

void IncomePop::OnDisable() {
    Tweens::Kill(GetTransform());
}

void IncomePop::MakeWay() {
    constexpr float Seconds = 0.12f;
    // Without this the slow tween would go on driving the same scale as the quick one.
    Tweens::Kill(GetTransform());
    Tweens::Scale(GetTransform(), {}, Seconds);
}

}  // namespace Content
