#pragma once

#include <optional>
#include <string>
#include <vector>

#include "idle/data/upgrade.h"
#include "platform/assets/asset_map.h"
#include "platform/core/fields.h"

namespace OvridGame::IdleSystem {

/// The assets of an economy. The inventory checks each list of unlockable items in its order.
struct ItemRefs {
    std::vector<Ref<Currency>> availableCurrencies;
    std::vector<Ref<Producer>> availableProducers;
    std::vector<Ref<Upgrade>> availableUpgrades;
    std::vector<Ref<Storage>> availableStorages;
    float producerCostIncrease = 0.0f;
};

/// The player's progress. Each list holds an asset once, in the order they joined.
struct IdleState {
    AssetMap<Currency, float> currencyTotals;  ///< Never below 0.
    std::vector<Ref<Producer>> unlockedProducers;
    std::vector<Ref<Upgrade>> unlockedUpgrades;
    std::vector<Ref<Storage>> unlockedStorages;
    std::optional<std::string> offlineTimeString;  ///< When it was last saved; see `BinaryDate`.
    int offlineSeconds = 0;  ///< From then to the load; negative if the clock was set back. Not saved.

    static IdleState DefaultState(const ItemRefs& /*references*/) { return {}; }
    void ClearAll() { *this = {}; }
};

constexpr auto FieldsOf(const IdleState&) {
    return std::tuple(Field{"currencyTotals", &IdleState::currencyTotals},
                      Field{"unlockedProducers", &IdleState::unlockedProducers},
                      Field{"unlockedUpgrades", &IdleState::unlockedUpgrades},
                      Field{"unlockedStorages", &IdleState::unlockedStorages},
                      Field{"offlineTimeString", &IdleState::offlineTimeString});
}

}  // namespace OvridGame::IdleSystem
