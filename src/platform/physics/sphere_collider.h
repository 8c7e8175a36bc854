#pragma once

#include "platform/physics/collider.h"

namespace Platform {

/// Stays a sphere under an uneven scale, growing with the largest factor.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

private:
    void Describe(CollisionShape& shape) const override;
};

}  // namespace Platform
