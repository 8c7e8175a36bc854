#pragma once

#include "framework/prelude.h"

namespace Content {

/// Makes a drop that falls straight down seem to swell out of its nozzle and drift in towards the middle
/// of the works.
class DropDrift : public Component {
public:
    Ref<Transform> model;
    float startHeight = 0.0f;
    float endHeight = 0.0f;    ///< Where the drift is complete.
    float inwardShare = 0.0f;  ///< Of the way to the middle.

private:
    void LateUpdate() override;
};

}  // namespace Content
