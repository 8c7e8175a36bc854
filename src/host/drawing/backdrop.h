#pragma once

#include <optional>

#include "host/gl/program.h"

namespace Host {

/// The gradient of `Lighting` behind everything.
class Backdrop {
public:
    /// Clears colour and depth, and paints it.
    void Draw();

private:
    std::optional<Gl::Program> _program;
    Gl::VertexArray _array;
    Gl::Buffer _indices;
};

}  // namespace Host
