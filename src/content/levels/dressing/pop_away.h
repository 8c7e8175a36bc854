#pragma once

#include "framework/prelude.h"
#include "platform/tween/tweens.h"

namespace Content {

/// Each time it is shown, swells a little and then shrinks to nothing.
class PopAway : public Component {
public:
    float seconds = 1.0f;

private:
    void OnEnable() override { Tweens::Scale(GetTransform(), {}, seconds).From(Vec3(1.0f)).WithEase(Ease::InBack); }
    void OnDisable() override { Tweens::Kill(GetTransform()); }
};

}  // namespace Content
