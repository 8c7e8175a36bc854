/*
 * Keeps a vertex array with its buffers for each mesh drawn, found by the mesh's address. Binding
 * a mesh uploads its vertices when it is new or its version has changed, and otherwise just binds.
 * Sweeping drops the entries whose mesh no longer exists, so that a stale one cannot be taken for
 * a new mesh at the same address.
 */
#include "host/drawing/mesh_buffers.h"

namespace Host {

using namespace Platform;

void MeshBuffers::Bind(const Mesh& mesh) {
    const auto [entry, isNew] = _copies.try_emplace(&mesh);
    Copy& copy = entry->second;
    // Comes before the uploads, because the attribute layout and the index buffer's binding are
    // recorded in the bound vertex array.
    glBindVertexArray(copy.array.Id());
    if (!isNew && copy.version == mesh.Version()) return;
    copy.source = mesh;
    copy.version = mesh.Version();

    // New storage each time, so that the upload need not wait for the last frame to be drawn.
    const std::size_t bytes = mesh.Vertices().size() * (2 * sizeof(Vec3) + sizeof(Vec2) + sizeof(Color32));
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices.Id());
    // A mesh that changes after its first upload is expected to change again, hence the other
    // usage hint.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    std::size_t offset = 0;
    // Lays the arrays end to end, tightly packed. For 100 vertices the positions start at 0, the
    // normals at 1200, the uvs at 2400 and the colours at 3200, 3600 bytes in all. The size is
    // reckoned from the vertex count, so the other arrays must not be longer.
    const auto upload = [&](GLuint location, auto values, GLint components, GLenum type) {
        glBufferSubData(GL_ARRAY_BUFFER, offset, values.size_bytes(), values.data());
        Gl::Attribute(location, components, type, 0, offset);
        offset += values.size_bytes();
    };
    upload(0, mesh.Vertices(), 3, GL_FLOAT);
    upload(1, mesh.Normals(), 3, GL_FLOAT);
    upload(2, mesh.Uvs(), 2, GL_FLOAT);
    upload(3, mesh.Colors(), 4, GL_UNSIGNED_BYTE);

    // Indices go up once. Later versions replace vertex data only, so a mesh must keep its
    // triangles after it is first bound.
    if (!isNew) return;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.Triangles().size_bytes(), mesh.Triangles().data(),
                 GL_STATIC_DRAW);
}

void MeshBuffers::Sweep() {
    std::erase_if(_copies, [](const auto& entry) { return !entry.second.source; });
}

}  // namespace Host
