/*
 * Keeps the authored level lists apart from those in force and lets a remote order override the
 * latter. InitFields must run before SortLevelsIfRemoteConfigExist, which finds templates by name
 * in the lookup it fills.
 */
#include "game/levels/level_settings.h"

#include <utility>

#include "platform/assets/resources.h"
#include "platform/publisher/remote_config.h"

namespace OvridGame::Levels {

void LevelSettings::OnLoad() {
    InitFields();
}

void LevelSettings::InitFields() {
    _lookupProtos.clear();
    for (const Ref<Template>& proto : allLevelProtos) _lookupProtos.emplace(proto->Name(), proto);
    sortedLevelProtos = editorSortedLevelProtos;
    randomLevelProtos = editorRandomLevelProtos;
}

void LevelSettings::SortLevelsIfRemoteConfigExist() {
    const std::string value = RemoteConfig::GetString(remoteLevelOrdersKey);
    if (value.empty()) return;
    _remoteLevelOrders = LevelOrders::Parse(value);
    // A text that does not parse leaves the lists as they are.
    if (!_remoteLevelOrders) return;
    ReplaceWithNamed(sortedLevelProtos, _remoteLevelOrders->defaults);
    ReplaceWithNamed(randomLevelProtos, _remoteLevelOrders->randoms);
}

void LevelSettings::ReplaceWithNamed(Protos& protos, const std::vector<std::string>& names) const {
    Protos named;
    for (const std::string& name : names) {
        const auto found = _lookupProtos.find(name);
        // Unknown names are skipped, while order and repeats are kept: A, X, A without a template
        // X gives A, A.
        if (found != _lookupProtos.end()) named.push_back(found->second);
    }
    if (!named.empty()) protos = std::move(named);
}

void LevelSettings::LoadAllLevelProtos() {
    _allLevelProtos =
        Resources::LoadAll<Template>(levelProtosFolder.substr(levelProtosFolder.rfind('/') + 1));
    allLevelProtos = _allLevelProtos;
    totalLevelCount = static_cast<int>(allLevelProtos.size());
}

}  // namespace OvridGame::Levels
