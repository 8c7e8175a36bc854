#pragma once

#include "content/asset_files.h"
#include "framework/prelude.h"
#include "platform/application.h"

namespace Content {

/// The game: its assets, and the scenes Splash (0) and Play (1). `tuning` gives the settings files.
Project GameProject(AssetSource tuning = ShippedAsset);

}  // namespace Content
