/*
 * Swaps the shared mesh for a private copy when one is first asked for, until another mesh is set.
 */
#include "platform/graphics/mesh_filter.h"

#include <utility>

namespace Platform {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    _isOwn = false;
}

Mesh& MeshFilter::OwnMesh() {
    if (!_mesh) ThrowMissingObject();
    if (!std::exchange(_isOwn, true)) _mesh = std::make_shared<Mesh>(*_mesh);
    return *_mesh;
}

}  // namespace Platform
