/*
 * Sets up textures and vertex attributes and issues indexed draws, on whatever objects are bound
 * in the current context. Each draw adds to one shared tally, which TakeDrawCount hands over and
 * sets back to zero, so that calling it once a frame gives that frame's figures.
 */
#include "host/gl/gl.h"

namespace Host::Gl {
namespace {

DrawCount drawn;

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): OpenGL's way.
}

}  // namespace

void BindSmooth(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Attribute(GLuint location, GLint components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so that an unsigned byte of 255 arrives as 1.0.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          BufferOffset(offset));
}

void DrawTriangles(std::size_t indexCount, std::size_t firstIndex, std::size_t instances) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            BufferOffset(firstIndex * sizeof(GLuint)), static_cast<GLsizei>(instances));
    ++drawn.calls;
    // Whole triangles first, then instances: 36 indices drawn 10 times make 36 / 3 * 10 = 120.
    drawn.triangles += static_cast<int>(indexCount / 3 * instances);
}

DrawCount TakeDrawCount() {
    return std::exchange(drawn, {});
}

}  // namespace Host::Gl
