/*
 * Describes a storage of the idle economy as an unlockable asset with a stack limit of its own.
 */
#pragma once

#include <string_view>

#include "idle/data/unlockable_item.h"

namespace OvridGame::IdleSystem {

class Storage : public UnlockableItem {
public:
    static constexpr std::string_view MenuPath = "Ovrid Game/Idle System/NewStorage";
    static constexpr std::string_view DefaultName = "NewStorage";

    int maxStackAmount = 10;
};

}  // namespace OvridGame::IdleSystem
