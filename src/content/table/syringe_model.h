#pragma once

#include "game/liquid_area/syringe.h"

namespace Content {

/// Gives `body` the looks of a syringe whose tip is at its origin and whose z axis runs up the barrel,
/// and hands the pieces that move or change colour to `syringe`.
void BuildSyringeModel(SceneObject& body, Game::Scripts::Mixora::Syringe& syringe);

}  // namespace Content
