#pragma once

#include "content/scenes/play_managers.h"

namespace Content {

/// Says which handlers answer which channel, and in what order. The listeners sit on an object of their
/// own, so a widget is kept up to date while it is hidden. The canvas must have been built.
void WirePlayScene(Scene& scene, const PlayManagers& managers);

}  // namespace Content
