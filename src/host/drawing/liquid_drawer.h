#pragma once

#include <list>
#include <optional>

#include "host/drawing/view.h"
#include "host/gl/program.h"
#include "platform/fluid/fluid_container.h"
#include "platform/graphics/mesh_renderer.h"

namespace Host {

/// Draws the surfaces whose shader is `Liquid`.
class LiquidDrawer {
public:
    /// The renderer's mesh must be bound.
    void Draw(const View& view, const Platform::MeshRenderer& renderer, const Platform::Material& material);

private:
    /// The graphics card's copy of one container's paint. A new one shows still base paint, or nothing
    /// in a mould.
    struct Copy {
        Copy();
        void Bind() const;

        Platform::Ref<Platform::FluidContainer> source;
        std::uint32_t version = 0;
        Gl::Texture pattern;
        Gl::Texture flow;
        Gl::Texture palette;
        Gl::Texture cover;
    };

    /// Binds the paint of the container, which may be none, uploading what has changed.
    void BindPaint(Platform::Ref<Platform::FluidContainer> container);
    const Gl::Program& ProgramFor(bool isMould);

    std::optional<Copy> _still;
    std::list<Copy> _copies;
    std::optional<Gl::Program> _open;
    std::optional<Gl::Program> _mould;
};

}  // namespace Host
