#pragma once

#include <memory>

#include "platform/physics/collider.h"

namespace Platform {

class Mesh;

/// The surface of a mesh as it was when the collider came into use: it does not wobble along with it.
/// It is hollow, does not touch other mesh colliders, and gives a falling body nothing to land with.
class MeshCollider : public Collider {
public:
    std::shared_ptr<const Mesh> mesh;

private:
    void Describe(CollisionShape& shape) const override;
};

}  // namespace Platform
