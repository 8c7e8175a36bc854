/*
 * Collects tinted, textured rectangles on the CPU and sends them to OpenGL as one indexed triangle
 * list. Add appends four corners already in clip space, and Draw uploads them, grows the shared
 * index buffer if needed and blends them over what is there. The vertices stay until Clear, so a
 * second Draw without it repeats them.
 */
#include "host/interface/quad_batch.h"

#include <bit>
#include <cstddef>

namespace Host {

using namespace Platform;

namespace {

// Without "centroid", a multisampled pixel on a quad's edge would read from beyond its picture.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 cornerTint;
uniform float atlasSide;
centroid out vec2 uv;
flat out vec4 tint;
void main() {
    uv = texel / atlasSide;
    tint = cornerTint;
    gl_Position = position;
})";

// As short as it can be: a software renderer pays for every instruction at every pixel.
constexpr std::string_view FragmentSource = R"(
uniform sampler2D atlas;
centroid in vec2 uv;
flat in vec4 tint;
out vec4 pixel;
void main() {
    pixel = texture(atlas, uv) * tint;
})";

}  // namespace

QuadBatch::QuadBatch() : _program(VertexSource, FragmentSource) {
    glBindVertexArray(_array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Id());
    Gl::Attribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, texel));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, tint));
}

// The corner order must match the index pattern in ReserveIndices. The box has no depth, so the z
// column of `toClip` drops out.
void QuadBatch::Add(const Mat4& toClip, const Box& box, const Box& texels, Color32 tint) {
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = glm::mix(box.low, box.high, corner);
        _vertices.push_back({toClip[0] * point.x + toClip[1] * point.y + toClip[3],
                             glm::mix(texels.low, texels.high, corner), tint});
    }
}

void QuadBatch::Draw(const Atlas& atlas) {
    if (_vertices.empty()) return;
    const std::size_t quads = _vertices.size() / 4;
    glBindVertexArray(_array.Id());
    // Must follow the binding of the vertex array, which holds the index buffer's binding that
    // glBufferData writes to.
    ReserveIndices(quads);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)),
                 _vertices.data(), GL_STREAM_DRAW);

    _program.Use();
    _program.Set("atlasSide", static_cast<float>(atlas.Side()));
    atlas.Bind();
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is not scaled by its alpha again. Culling, depth
    // writes and blending are left as set here.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Gl::DrawTriangles(quads * 6);
}

void QuadBatch::ReserveIndices(std::size_t quads) {
    if (quads <= _indexedQuads) return;
    // Rounding up to a power of two makes uploads rare: 5 quads reserve 8, and 6 to 8 then need
    // nothing new.
    _indexedQuads = std::bit_ceil(quads);
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < _indexedQuads * 4; first += 4) {
        // Two triangles share the diagonal from corner 1 to corner 2; the second quad gets 4, 5,
        // 6, 6, 5, 7.
        for (const GLuint corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
}

}  // namespace Host
