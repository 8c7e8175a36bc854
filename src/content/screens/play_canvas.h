#pragma once

#include "framework/prelude.h"
#include "platform/scene/scene.h"

namespace Content {

struct PlayManagers;

/// The event system and every screen of the Play scene, with their buttons wired, handed to the managers
/// that drive them. The container shop must have its entries by now.
void BuildPlayCanvas(Scene& scene, const PlayManagers& managers);

/// "Pools/SellImage": the coin that flies to the wallet.
void AddSellImageTemplate();

}  // namespace Content
