#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// Marks an object as a particle effect, whose look is its own business: what fades scenery skips it.
class ParticleSystem : public Component {};

}  // namespace Platform
