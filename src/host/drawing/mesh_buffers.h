#pragma once

#include <unordered_map>

#include "host/gl/gl.h"
#include "platform/graphics/mesh.h"

namespace Host {

/// The graphics card's copies of the meshes that have been drawn.
class MeshBuffers {
public:
    /// Binds the mesh's vertex array, uploading what has changed. Its attributes are 0 position,
    /// 1 normal, 2 uv and 3 colour.
    void Bind(const Platform::Mesh& mesh);

    /// Frees the copies of meshes that are gone. Call it before a frame's first `Bind`: a new mesh may
    /// have the address of an old one.
    void Sweep();

private:
    struct Copy {
        Platform::Ref<const Platform::Mesh> source;
        std::uint32_t version = 0;
        Gl::VertexArray array;
        Gl::Buffer vertices;
        Gl::Buffer indices;
    };

    std::unordered_map<const Platform::Mesh*, Copy> _copies;
};

}  // namespace Host
