/*
 * Draws a batch of surfaces that share a style with one instanced call. The style chooses the
 * program and fills its uniforms, while what differs between surfaces is streamed into an instance
 * buffer whose attributes join those of the mesh already bound. Programs are built from the same
 * sources with different definitions in front and kept for later batches.
 */
#include "host/drawing/surface_drawer.h"

#include <fmt/format.h>

#include "host/drawing/surface_shaders.h"
#include "platform/graphics/lighting.h"

namespace Host {

using namespace Platform;

void SurfaceDrawer::Draw(const View& view, DrawList::Batch batch) {
    const SurfaceStyle& style = batch.front().style;
    const auto& lighting = Services::Get<Lighting>();
    const Vec3 towardsSun = Normalized(lighting.towardsSun);
    // The matrix is stored by columns, so transposing it makes its last row readable. Under a
    // perspective projection that row yields the distance in front of the camera, and its first
    // three numbers point along the view; subtracting them below gives the direction back to the
    // eye.
    const Vec3 forward(glm::transpose(view.viewProjection)[3]);
    const auto [red, green, blue, alpha] = style.stripeColor;

    const Gl::Program& program = ProgramFor(style);
    program.Use();
    program.Set("viewProjection", view.viewProjection);
    program.Set("eye", view.eye);
    program.Set("sky", lighting.sky);
    program.Set("ground", lighting.ground);
    program.Set("sun", lighting.sun);
    program.Set("towardsSun", towardsSun);
    // The lens is long, so one direction to the eye serves every highlight.
    program.Set("halfway", Normalized(towardsSun - forward));
    program.Set("gloss", style.gloss);
    program.Set("opacity", style.glassOpacity);
    program.Set("stripes", style.stripes);
    program.Set("stripeColor", Color{red, green, blue, alpha});

    // Must follow the binding of the mesh, as it adds attributes to the bound vertex array, and
    // precede the draw that reads them.
    FeedInstances(batch);
    Gl::DrawTriangles(style.mesh->Triangles().size(), 0, batch.size());
}

const Gl::Program& SurfaceDrawer::ProgramFor(const SurfaceStyle& style) {
    // Unlit surfaces get no definition. The map's keys are views of string literals, which last as
    // long as the program, so nothing needs copying.
    const std::string_view kind = style.shader == Shader::Lit     ? "#define LIT\n"
                                  : style.shader == Shader::Glass ? "#define GLASS\n"
                                                                  : "";
    const std::string_view pattern = style.stripes != 0.0f ? "#define STRIPED\n" : "";
    // A missing key is added as an empty optional and filled below. Striped glass, for example,
    // has both the GLASS and the STRIPED line put before its two sources.
    auto& program = _programs[{kind, pattern}];
    if (!program) {
        program.emplace(fmt::format("{}{}{}", kind, pattern, SurfaceShaders::Vertex),
                        fmt::format("{}{}{}", kind, pattern, SurfaceShaders::Fragment));
    }
    return *program;
}

void SurfaceDrawer::FeedInstances(DrawList::Batch batch) {
    // The instances lie among other fields in the batch, so they are gathered into one tight
    // array. The vector is a member so that its memory is reused between batches.
    _instances.clear();
    for (const Surface& surface : batch) _instances.push_back(surface.instance);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, std::span(_instances).size_bytes(), _instances.data(), GL_STREAM_DRAW);

    // Three rows and a colour, then the panner.
    constexpr GLuint FirstLocation = 4;
    // Locations 4 to 7 take four floats at offsets 0, 16, 32 and 48, and location 8 takes the
    // single panner at 64. Changing `SurfaceInstance` means changing this loop and the vertex
    // shader with it.
    for (GLuint i = 0; i < 5; ++i) {
        Gl::Attribute(FirstLocation + i, i < 4 ? 4 : 1, GL_FLOAT, sizeof(SurfaceInstance), i * sizeof(Vec4));
        // Moves on once per instance instead of once per vertex.
        glVertexAttribDivisor(FirstLocation + i, 1);
    }
}

}  // namespace Host
