#pragma once

#include <vector>

#include "host/gl/program.h"
#include "host/interface/atlas.h"

namespace Host {

struct Box {
    Platform::Vec2 low;
    Platform::Vec2 high;
};

/// Tinted pieces of the atlas, gathered for one draw call.
class QuadBatch {
public:
    QuadBatch();

    void Clear() { _vertices.clear(); }

    /// `box` lies in the x-y plane that `toClip` places. `tint` is premultiplied.
    void Add(const Platform::Mat4& toClip, const Box& box, const Box& texels, Platform::Color32 tint);

    /// Blends them in order over the bound framebuffer. The depth test is the caller's to set.
    void Draw(const Atlas& atlas);

private:
    struct Vertex {
        Platform::Vec4 position;
        Platform::Vec2 texel;
        Platform::Color32 tint;
    };

    void ReserveIndices(std::size_t quads);

    Gl::Program _program;
    Gl::VertexArray _array;
    Gl::Buffer _vertexBuffer;
    Gl::Buffer _indexBuffer;
    std::size_t _indexedQuads = 0;
    std::vector<Vertex> _vertices;
};

}  // namespace Host
