#pragma once

#include "examples/prelude.h"
#include "idle/objects/idle_player.h"

namespace Examples {

/// His origin is half-way up.
inline constexpr float PorterHeight = 1.6f;

/// The player's character, who walks with the joystick and carries a tray on his head. The scene must aim
/// his ray caster.
OvridGame::IdleSystem::Objects::IdlePlayer& BuildPorter(SceneObject& root);

}  // namespace Examples
