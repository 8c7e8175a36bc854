#pragma once

#include <vector>

#include "framework/prelude.h"
#include "game/mixing/pigment.h"
#include "game/mixing/pigment_ray.h"

namespace Content {

/// Fits a dispenser to its place: the feed pipe to the model that shows, and the whole to the room that
/// the ring has for it. A new one grows to that size.
class DispenserFit : public Component {
public:
    Ref<Game::Scripts::Mixora::Pigment> pigment;
    Ref<Transform> body;
    std::vector<float> socketHeights;  ///< Of the feed pipe, by merge level.
    float fullSizeCount = 9.0f;        ///< How many fit round the ring without shrinking.

private:
    void OnStart() override;
    void LateUpdate() override;

    Ref<Game::Scripts::Mixora::PigmentRay> _ring;
    int _fittedCount = 0;
};

}  // namespace Content
