#pragma once

#include "examples/prelude.h"

namespace Examples {

/// Reports the first finger's movement in every frame of a running level in which it moves.
class SwipeSource : public Component {
public:
    /// In screen heights, so that steering feels the same at any resolution.
    Callbacks<Vec2> onSwipe;

private:
    void Update() override;
};

}  // namespace Examples
