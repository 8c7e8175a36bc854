/*
 * Draws one frame into a given framebuffer. With a main camera, the scene goes into an off-screen
 * target, is resolved into the screen, and the screen interface follows; without one, the backdrop
 * goes straight to the screen. The scene is drawn batch by batch: the draw list decides the order,
 * and for each batch the GL state is set and the mesh bound before the drawer for its shader runs,
 * because the drawers rely on both.
 */
#include "host/drawing/frame_renderer.h"

#include "platform/application.h"
#include "platform/graphics/camera.h"
#include "platform/scene/transform.h"

namespace Host {
namespace {

using namespace Platform;

// Sets the full depth, blend and cull state each time, so that a batch depends on nothing the one
// before it left. The passes after `Liquid` still test against the depth of solid things but do
// not write their own, so see-through surfaces never hide one another.
void SetStateFor(Pass pass) {
    const bool isSolid = pass == Pass::Opaque || pass == Pass::Liquid;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(isSolid);
    isSolid ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    // The source factor is one because the shaders' colours leave already multiplied by their
    // alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    // Far glass shows only the faces turned away from the eye, the inside of the back wall, for
    // which the fragment shader takes its `farSide` branch.
    glCullFace(pass == Pass::FarGlass ? GL_FRONT : GL_BACK);
}

}  // namespace

void FrameRenderer::Draw(GLuint screen) {
    const Vec2i size = Application::Current().Surroundings().screenSize;
    // The scissor test also clips clears and the blit in `Resolve`, so a rectangle still set would
    // cut the frame.
    glDisable(GL_SCISSOR_TEST);
    if (const Ref<Camera> camera = Camera::Main()) {
        const View view{camera->ViewProjection(), camera->GetTransform().Position(), size};
        _target.Begin(screen, size);
        _backdrop.Draw();
        DrawScene(view);
        // Must come before `Resolve`, while the scene's target is bound and its depth is at hand;
        // the resolve copies colour only.
        _interface.DrawWorld(view, camera->GetTransform().Rotation());
        _target.Resolve(screen);
    } else {
        // `Begin` sets the viewport on the other path, so it has to be set here.
        glBindFramebuffer(GL_FRAMEBUFFER, screen);
        glViewport(0, 0, size.x, size.y);
        _backdrop.Draw();
    }
    // Both paths end with `screen` bound, which this needs.
    _interface.DrawScreen(size);
}

void FrameRenderer::DrawScene(const View& view) {
    _meshes.Sweep();
    _list.Gather(view);
    for (const DrawList::Batch batch : _list.Batches()) {
        // The surfaces of a batch share one style, so the first speaks for the rest. A batch must
        // not be empty.
        const SurfaceStyle& style = batch.front().style;
        SetStateFor(style.pass);
        _meshes.Bind(*style.mesh);
        // Liquids go one at a time, since each may need its own container's textures and its own
        // uniforms.
        if (style.shader == Shader::Liquid) {
            for (const Surface& surface : batch) _liquid.Draw(view, *surface.renderer, *surface.material);
        } else {
            _surfaces.Draw(view, batch);
        }
    }
}

}  // namespace Host
