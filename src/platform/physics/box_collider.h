#pragma once

#include "platform/physics/collider.h"

namespace Platform {

/// A box along the object's axes.
class BoxCollider : public Collider {
public:
    Vec3 size{1.0f};

private:
    void Describe(CollisionShape& shape) const override;
};

}  // namespace Platform
