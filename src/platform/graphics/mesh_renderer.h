#pragma once

#include "platform/graphics/mesh_filter.h"
#include "platform/graphics/renderer.h"

namespace Platform {

/// Draws the mesh of the object's `MeshFilter`, once for each material. The enabled ones are in the
/// service `Roster<MeshRenderer>`. Renderers of one mesh that differ only in main colour and panner
/// are drawn together.
class MeshRenderer : public Renderer {
public:
    /// Null when there is no filter, or no mesh in it.
    const Mesh* DrawnMesh() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    mutable Ref<MeshFilter> _filter;
};

}  // namespace Platform
