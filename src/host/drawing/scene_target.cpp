/*
 * Provides a multisampled framebuffer for the scene and averages it into the screen. `Begin` makes
 * new storage only when the size changes, then binds the target and sets the viewport; `Resolve`
 * must follow it while the target is still bound for reading.
 */
#include "host/drawing/scene_target.h"

namespace Host {
namespace {

constexpr GLint WantedSamples = 4;

GLint Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

}  // namespace

void SceneTarget::Begin(GLuint screen, Platform::Vec2i size) {
    // The format is looked up only here, so screens of the same size must share one format.
    if (size != _size) {
        _size = size;
        glBindFramebuffer(GL_FRAMEBUFFER, screen);
        // The query answers for the framebuffer now bound, so `screen` is bound first. Resolving a
        // multisampled buffer can require equal formats on both sides, hence the match on alpha.
        const GLenum format = Integer(GL_ALPHA_BITS) > 0 ? GL_RGBA8 : GL_RGB8;
        const GLint samples = std::min(WantedSamples, Integer(GL_MAX_SAMPLES));

        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
        const auto attach = [&](const Gl::Renderbuffer& buffer, GLenum storage, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
        };
        attach(_color, format, GL_COLOR_ATTACHMENT0);
        attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glViewport(0, 0, size.x, size.y);
}

void SceneTarget::Resolve(GLuint screen) const {
    // Rebinds the drawing side only; the reading side is still this target, from `Begin`.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen);
    // Both rectangles are equal, since a multisampled blit may not scale. Depth is not copied.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
}

}  // namespace Host
