/*
 * Clears the screen to the top colour and, if the bottom colour differs, paints the gradient over
 * it with one oversized triangle, whose program and indices are set up at the first gradient.
 */
#include "host/drawing/backdrop.h"

#include <array>

#include "platform/graphics/lighting.h"

namespace Host {
namespace {

using namespace Platform;

// One triangle that covers the screen.
constexpr std::string_view VertexSource = R"(
uniform vec4 top, bottom;
out vec4 color;
void main() {
    vec2 corner = vec2(gl_VertexID & 2, (gl_VertexID & 1) * 2);
    color = mix(bottom, top, corner.y);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view FragmentSource = R"(
in vec4 color;
out vec4 pixel;
void main() {
    pixel = color;
})";

}  // namespace

void Backdrop::Draw() {
    const auto& lighting = Services::Get<Lighting>();
    // glClear obeys the depth mask, so the old depth would stay if writes had been left off.
    glDepthMask(GL_TRUE);
    glClearColor(lighting.backdropTop.r, lighting.backdropTop.g, lighting.backdropTop.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (lighting.backdropTop == lighting.backdropBottom) return;

    // Bound before the index buffer because the vertex array remembers that binding, so later
    // draws need not repeat it.
    glBindVertexArray(_array.Id());
    if (!_program) {
        _program.emplace(VertexSource, FragmentSource);
        constexpr std::array<GLuint, 3> Corners{0, 1, 2};
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(Corners), Corners.data(), GL_STATIC_DRAW);
    }
    _program->Use();
    _program->Set("top", lighting.backdropTop);
    _program->Set("bottom", lighting.backdropBottom);
    // With the test off, depth is not written either, so the cleared depth stays.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    Gl::DrawTriangles(3);
}

}  // namespace Host
