#pragma once

#include <string_view>

#include "host/gl/gl.h"
#include "platform/math/color.h"
#include "platform/math/math.h"

namespace Host::Gl {

/// A vertex and a fragment shader, linked.
class Program {
public:
    /// The sources are GLSL ES 3.00 without the version and precision lines. Throws with the compiler's
    /// message.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_id); }

    void Use() const { glUseProgram(_id); }

    // For the program in use. A uniform that it does not have is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Platform::Vec3 value) const;
    void Set(const char* uniform, Platform::Color value) const;  ///< A vec4.
    void Set(const char* uniform, const Platform::Mat4& value) const;

private:
    GLint Location(const char* uniform) const { return glGetUniformLocation(_id, uniform); }

    GLuint _id;
};

}  // namespace Host::Gl
