/*
 * Finds the mesh to draw and keeps the roster of enabled renderers.
 */
#include "platform/graphics/mesh_renderer.h"

#include "platform/core/roster.h"
#include "platform/scene/scene_object.h"

namespace Platform {

const Mesh* MeshRenderer::DrawnMesh() const {
    // Looked up when first needed, and again on later calls while none is found.
    if (!_filter) _filter = Owner().Get<MeshFilter>();
    return _filter ? _filter->SharedMesh().get() : nullptr;
}

void MeshRenderer::OnEnable() {
    Services::Get<Roster<MeshRenderer>>().Add(*this);
}

void MeshRenderer::OnDisable() {
    Services::Get<Roster<MeshRenderer>>().Remove(*this);
}

}  // namespace Platform
