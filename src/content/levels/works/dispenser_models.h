#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/prelude.h"
#include "platform/graphics/mesh.h"

namespace Content {

/// The meshes of one size of dispenser. Its origin is on the ring, and its -x points outwards.
struct DispenserModel {
    std::string name;
    std::shared_ptr<Mesh> paint;  ///< All that takes the pigment's colour.
    std::shared_ptr<Mesh> trim;
    std::shared_ptr<Mesh> glass;
    float socketHeight = 0.0f;  ///< Where the feed pipe enters.
};

/// By merge level: a small jar, a taller one, and a crowned globe.
std::array<DispenserModel, 3> DispenserModels();

inline constexpr float FeedPipeStripes = 3.0f;  ///< Pairs. A whole number scrolls without a jump.

/// Rises from its socket and bends outwards. Its stripes wind round it and scroll towards the tank.
std::shared_ptr<Mesh> FeedPipeMesh();

}  // namespace Content
