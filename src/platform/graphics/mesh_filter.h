#pragma once

#include <memory>

#include "platform/graphics/mesh.h"
#include "platform/scene/component.h"

namespace Platform {

/// Holds the mesh that the object's `MeshRenderer` draws.
class MeshFilter : public Component {
public:
    /// The mesh in use, which other objects may be using too; may be null.
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    /// A copy for this object alone, made on the first call and used from then on. Throws with no mesh.
    Mesh& OwnMesh();

private:
    std::shared_ptr<Mesh> _mesh;
    bool _isOwn = false;
};

}  // namespace Platform
