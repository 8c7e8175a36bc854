#pragma once

#include "framework/prelude.h"
#include "game/levels/level.h"

namespace Content {

/// Builds the ring, the mixer, the paint box and the conveyor under the level's object, in the order in
/// which they must start, and tells the level where they are.
void BuildPaintWorks(OvridGame::Levels::Level& level);

}  // namespace Content
