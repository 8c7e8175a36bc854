#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// One bit for each of the 32 layers that a scene object can be on.
using LayerMask = int;

namespace Layers {

inline constexpr LayerMask All = ~0;

/// The mask of one layer. The index is taken modulo 32.
constexpr LayerMask Mask(int layer) {
    return static_cast<LayerMask>(1U << (static_cast<unsigned>(layer) & 31U));
}

/// Gives a layer a name to be looked up by. Layer 0 starts out as "Default".
void Define(int layer, std::string name);

/// The index of the layer of that name, or -1.
int FromName(std::string_view name);

}  // namespace Layers
}  // namespace Platform
