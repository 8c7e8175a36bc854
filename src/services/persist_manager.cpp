/*
 * Keeps both switches in memory, so that asking for one does not read storage, and writes each
 * change through to preferences.
 */
#include "services/persist_manager.h"

#include "platform/storage/preferences.h"

namespace OvridGame::Managers {
namespace {

void SaveSwitch(std::string_view key, bool isOn) {
    Preferences::SetInt(key, isOn ? 1 : 0);
    Preferences::Flush();
}

}  // namespace

void PersistManager::OnStart() {
    // A missing key reads as 1, so a new player starts with sounds on; any number but 0 counts as
    // on.
    _soundsEnabled = Preferences::GetInt(SoundsEnabledKey, 1) != 0;
    _hapticsEnabled = Preferences::GetInt(HapticsEnabledKey, 1) != 0;
}

void PersistManager::SetSoundsEnabled(bool value) {
    _soundsEnabled = value;
    SaveSwitch(SoundsEnabledKey, value);
}

void PersistManager::SetHapticsEnabled(bool value) {
    _hapticsEnabled = value;
    SaveSwitch(HapticsEnabledKey, value);
}

}  // namespace OvridGame::Managers
