#include "examples/idle/pickups.h"

#include <algorithm>

#include "framework/utilities/unique_id.h"
#include "platform/storage/save_game.h"

namespace Examples {

void Pickups::OnStart() {
    const auto pickedUp = SaveGame::Load(DataKey, std::vector<std::string>(), SaveFile);
    _keys.clear();
    for (const auto& unit : units) {
        _keys.push_back(unit->Owner().Get<OvridGame::Utilities::UniqueId>()->uniqueId);
        if (std::ranges::count(pickedUp, _keys.back()) > 0) unit->Owner().DestroyNow();
    }
}

void Pickups::Save() const {
    // Before the start nothing can have been picked up, and the save still holds.
    if (_keys.size() != units.size()) return;
    std::vector<std::string> pickedUp;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Gone once it is spent, or taken away at the start.
        if (!units[i] || !units[i]->isInOutside) pickedUp.push_back(_keys[i]);
    }
    SaveGame::Save(DataKey, pickedUp, SaveFile);
}

}  // namespace Examples
