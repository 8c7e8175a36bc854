#pragma once

#include "framework/prelude.h"

namespace Game::Scripts::Play::ThirdPerson {

/// Names what a camera looking down from above is to follow. It moves nothing yet.
class TopViewFollower : public Component {
public:
    Ref<Transform> target;
};

}  // namespace Game::Scripts::Play::ThirdPerson
