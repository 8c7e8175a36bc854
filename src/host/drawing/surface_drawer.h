#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <utility>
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

    /// By their definitions; each is compiled when first needed.
    std::map<std::pair<std::string_view, std::string_view>, std::optional<Gl::Program>> _programs;
    std::vector<SurfaceInstance> _instances;
    Gl::Buffer _instanceBuffer;
};

}  // namespace Host
