#pragma once

#include <string_view>
#include <vector>

#include "framework/prelude.h"

namespace Content {

/// A closed line.
using Loop = std::vector<Vec2>;
/// Filled by the even-odd rule, so a loop inside another is a hole.
using Figure = std::vector<Loop>;
/// All that any of its figures covers.
using Outline = std::vector<Figure>;

/// Reads a container's drawing: one outline for each `<g>`, or a single one if it has none.
///
/// It knows `<ellipse>`, with a `rotate` about its own centre, and `<path>` with the absolute commands
/// M, L, H, V, Q, C, Z and circular A. Throws for anything else.
std::vector<Outline> ReadSvgOutlines(std::string_view svg);

}  // namespace Content
