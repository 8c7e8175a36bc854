#pragma once

#include "platform/physics/collider.h"

namespace Platform {

/// Stands along the object's y axis.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;  ///< From tip to tip.

private:
    void Describe(CollisionShape& shape) const override;
};

}  // namespace Platform
