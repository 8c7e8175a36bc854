#pragma once

#include "framework/prelude.h"

namespace Content {

/// Each time it is shown, swells a little and then shrinks to nothing. It hurries away as soon as
/// another is shown, so that amounts stay readable however fast they come.
class IncomePop : public Component {
public:
    float seconds = 1.0f;

private:
    void OnEnable() override;
    void OnDisable() override;

    void MakeWay();

    static inline Ref<IncomePop> _latest;  // Dies with its object, so nothing carries over into a restart.
};

}  // namespace Content
