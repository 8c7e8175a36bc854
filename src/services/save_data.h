#pragma once

#include <string_view>

#include "framework/core/singleton.h"
#include "framework/prelude.h"
#include "services/saved_records.h"

namespace OvridGame::Managers {

/// The game's keys in the save-game store. A setter writes at once; a getter gives its last argument when
/// nothing of the right type is stored.
class SaveData : public Utilities::Singleton<SaveData> {
public:
    void SetColorType(std::string_view id, int colorType);
    int GetColorType(std::string_view id, int colorType) const;

    /// `id` is the upgrade's name.
    void SetUpgradeStep(std::string_view id, const Game::Scripts::Mixora::UpgradeStep& upgradeStep);
    Game::Scripts::Mixora::UpgradeStep GetUpgradeStep(
        std::string_view id, const Game::Scripts::Mixora::UpgradeStep& defaultUpgradeStep) const;

    void SetActiveLiquidItemIndex(std::string_view id, int activeLiquidIndex);
    int GetActiveLiquidItemIndex(std::string_view id, int activeLiquidIndex) const;

    /// `cameraID` is the name of the virtual camera's object.
    void SetCameraOffset(std::string_view cameraID, Vec3 offset);
    /// Zero when none is stored.
    Vec3 GetCameraOffset(std::string_view cameraID) const;
};

}  // namespace OvridGame::Managers
