#pragma once

#include <cstddef>
#include <utility>

#include <GLES3/gl3.h>

/// Thin owners of OpenGL objects. All need a current context, from their making to their end.
namespace Host::Gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { Generate(1, &_id); }
    Handle(Handle&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }
    ~Handle() { Delete(1, &_id); }

    GLuint Id() const { return _id; }

private:
    GLuint _id = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Binds the texture to the active unit, and makes it smooth, clamped and without mipmaps.
void BindSmooth(const Texture& texture);

/// Feeds a vertex attribute from the bound array buffer. Bytes are read as 0 to 1.
void Attribute(GLuint location, GLint components, GLenum type, std::size_t stride, std::size_t offset);

/// Draws triangles from the bound vertex array's 32-bit indices. All drawing goes through here.
void DrawTriangles(std::size_t indexCount, std::size_t firstIndex = 0, std::size_t instances = 1);

struct DrawCount {
    int calls = 0;
    int triangles = 0;
};

/// What has been drawn since this was last called.
DrawCount TakeDrawCount();

}  // namespace Host::Gl
