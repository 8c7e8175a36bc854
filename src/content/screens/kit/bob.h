#pragma once

#include "framework/prelude.h"

namespace Content {

/// Sways a hint to and fro so that it catches the eye, in a pause too.
class Bob : public Component {
public:
    Vec2 reach{0.0f, 3.0f};  ///< To either side.
    float period = 1.1f;

private:
    void Update() override;

    Vec2 _offset;
};

}  // namespace Content
