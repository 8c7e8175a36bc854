/*
 * Holds the data of one collectible kind, with no behaviour of its own.
 */
#pragma once

#include <string_view>

#include "framework/prelude.h"

namespace Platform {
class Template;
}

namespace OvridGame::Managers {

/// Describes one kind of thing that can be collected.
class CollectibleItem : public Asset {
public:
    static constexpr std::string_view MenuPath = "Ovrid Game/Collectible/New Collectible Item";
    static constexpr std::string_view DefaultName = "NewCollectibleItem";

    // The numbers index `CollectibleManager::allCollectableItems`, so reordering these breaks that
    // list. `None` is left out when the largest or smallest balance is sought.
    enum class Type { None, Money };
    enum class FactorType { None, Positive, Negative };

    Type type = Type::None;
    FactorType factorType = FactorType::None;
    Ref<Template> proto;
};

}  // namespace OvridGame::Managers
