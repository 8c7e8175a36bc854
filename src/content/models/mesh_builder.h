#pragma once

#include <functional>

#include "framework/prelude.h"
#include "platform/graphics/mesh.h"

namespace Content {

/// Merges coloured pieces into one mesh, which is drawn in one call, in the order they were added.
class MeshBuilder {
public:
    /// The colour multiplies those the piece has. The placement must not mirror it.
    MeshBuilder& Add(const MeshData& piece, Color color = Color::White(), const Placement& placement = {});

    /// With a colour for each vertex, from where it ends up.
    MeshBuilder& Add(const MeshData& piece, const std::function<Color(Vec3)>& colorAt,
                     const Placement& placement = {});

    MeshData Build() const { return _mesh; }

private:
    MeshData _mesh;
};

}  // namespace Content
