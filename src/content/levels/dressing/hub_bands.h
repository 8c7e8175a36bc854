#pragma once

#include <vector>

#include "framework/prelude.h"
#include "game/mixing/pigment_ray.h"
#include "platform/graphics/material.h"

namespace Content {

/// Colours the bands that run through the hub's mix: each in the shade of one merge level, and only
/// faintly while the ring has no pigment of that level.
class HubBands : public Component {
public:
    Ref<Game::Scripts::Mixora::PigmentRay> ring;
    std::vector<Ref<Material>> materials;  ///< From level 1 upwards.

    void Refresh();

private:
    void OnStart() override { Refresh(); }
};

}  // namespace Content
