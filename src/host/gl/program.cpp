/*
 * Builds a linked GLSL program from two sources and sets its uniforms by name. The constructor
 * compiles and attaches both shaders, links, and looks only at the link's result, since a shader
 * that failed to compile makes the link fail too. The logs of program and shaders then go into the
 * exception. Set looks up the location at every call and writes to the program in use, so Use must
 * come first.
 */
#include "host/gl/program.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Host::Gl {
namespace {

using namespace Platform;

void Attach(GLuint program, GLenum kind, std::string_view source) {
    // GLSL ES 3.00 wants the version line before anything else, so it cannot follow the source.
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts as long as the program.
}

std::string Complaints(GLuint program) {
    std::array<char, 1024> message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    std::string all = message.data();
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    for (const GLuint shader : shaders) {
        // Emptied first, so that a query that writes nothing does not add the previous log again.
        message.front() = '\0';
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        all += message.data();
    }
    return all;
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : _id(glCreateProgram()) {
    Attach(_id, GL_VERTEX_SHADER, vertexSource);
    Attach(_id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_id);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    const std::string complaints = Complaints(_id);
    // The destructor does not run when the constructor throws, so the program is deleted here,
    // once its logs are read.
    glDeleteProgram(_id);
    throw std::runtime_error("A shader does not compile: " + complaints);
}

void Program::Set(const char* uniform, int value) const {
    glUniform1i(Location(uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, Color value) const {
    glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    // No transposing: the matrix already lies column by column, as OpenGL reads it.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0][0]);
}

}  // namespace Host::Gl
