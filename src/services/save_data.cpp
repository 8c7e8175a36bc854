/*
 * Gives typed access to the `SaveGame` store, with the caller's id as the key. Colour type, active
 * item and camera offset all use the bare id, so an id must not be shared between them. Upgrade
 * steps get a suffix, which keeps them apart from the others.
 */
#include "services/save_data.h"

#include <string>

#include "platform/storage/save_game.h"

namespace OvridGame::Managers {

using Game::Scripts::Mixora::UpgradeStep;

namespace {

std::string UpgradeKey(std::string_view id) {
    // The id "Speed" gives "SpeedupgradeStep". A changed suffix would no longer find the steps
    // already saved.
    return std::string(id) + "upgradeStep";
}

}  // namespace

void SaveData::SetColorType(std::string_view id, int colorType) {
    SaveGame::Save(id, colorType);
}

int SaveData::GetColorType(std::string_view id, int colorType) const {
    return SaveGame::Load(id, colorType);
}

void SaveData::SetUpgradeStep(std::string_view id, const UpgradeStep& upgradeStep) {
    SaveGame::Save(UpgradeKey(id), upgradeStep);
}

UpgradeStep SaveData::GetUpgradeStep(std::string_view id, const UpgradeStep& defaultUpgradeStep) const {
    return SaveGame::Load(UpgradeKey(id), defaultUpgradeStep);
}

void SaveData::SetActiveLiquidItemIndex(std::string_view id, int activeLiquidIndex) {
    SaveGame::Save(id, activeLiquidIndex);
}

int SaveData::GetActiveLiquidItemIndex(std::string_view id, int activeLiquidIndex) const {
    // A stored index comes back unchecked, so the caller must test it against its own list.
    return SaveGame::Load(id, activeLiquidIndex);
}

void SaveData::SetCameraOffset(std::string_view cameraID, Vec3 offset) {
    SaveGame::Save(cameraID, offset);
}

Vec3 SaveData::GetCameraOffset(std::string_view cameraID) const {
    return SaveGame::Load(cameraID, Vec3());
}

}  // namespace OvridGame::Managers
