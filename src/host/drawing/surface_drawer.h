#pragma once

#include <array>
#include <optional>
#include <vector>

#include "host/drawing/draw_list.h"
#include "host/gl/program.h"

namespace Host {

/// Draws lit, unlit and glass surfaces, a batch in one call.
class SurfaceDrawer {
public:
    /// The batch's mesh must be bound.
    void Draw(const View& view, DrawList::Batch batch);

private:
    const Gl::Program& ProgramFor(const SurfaceStyle& style);
    void FeedInstances(DrawList::Batch batch);

    std::array<std::optional<Gl::Program>, 4> _programs;  ///< Each is compiled when first needed.
    std::vector<SurfaceInstance> _instances;
    Gl::Buffer _instanceBuffer;
};

}  // namespace Host
