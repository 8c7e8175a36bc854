#pragma once

#include "examples/prelude.h"
#include "idle/widgets/construction_ui.h"
#include "idle/widgets/process_ui.h"

// What floats over the machines.
namespace Examples {

/// A dial that fills with each cycle, and says "FULL" when there is no room.
OvridGame::IdleSystem::UIElements::ProcessUI& AddProgressSign(SceneObject& parent, Vec3 position);

/// An icon and the amount that is still to be paid.
OvridGame::IdleSystem::UIElements::ConstructionUI& AddPriceSign(SceneObject& parent, Vec3 position);

}  // namespace Examples
