#pragma once

#include "platform/scene/scene.h"

namespace Game::Scripts::Mixora::LiquidArea {
class LiquidFactory;
}

namespace Content {

/// The syringe, the place for the container in play, and the shop with its entries. The shop's widgets
/// are the canvas's to fill in. Needs `AddContainerAssets`.
Game::Scripts::Mixora::LiquidArea::LiquidFactory& BuildLiquidArea(Platform::Scene& scene);

}  // namespace Content
