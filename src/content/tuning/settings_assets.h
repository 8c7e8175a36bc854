#pragma once

#include "content/asset_files.h"

namespace Content {

/// Reads `GameSettings`, `Colors`, `Prices`, `DeveloperSettings` and `LevelSettings` from the files of
/// those names into the `Resources`. The level templates must be there already. Throws `AssetError`.
void AddSettingsAssets(const AssetSource& source = ShippedAsset);

}  // namespace Content
