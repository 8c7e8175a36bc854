#pragma once

#include "framework/prelude.h"
#include "game/levels/level.h"

namespace Content {

/// Makes `root` a level: adds the `Level`, gives it the game's channels and wires its own three handlers.
OvridGame::Levels::Level& AddLevel(SceneObject& root);

}  // namespace Content
