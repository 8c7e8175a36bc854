#pragma once

#include <vector>

#include "idle/data/currency.h"

namespace OvridGame::IdleSystem {

class Producer;
class Upgrade;

enum class RequirementType { Currency, Producer, Upgrade };
enum class RequirementOperand { And, Or };

struct ProducerTuple {
    Ref<Producer> producer;
    int amount = 0;
};

/// Only the field that belongs to the type counts. With no target set there, the requirement is met.
struct Requirement {
    RequirementType requirementType = RequirementType::Currency;
    CurrencyTuple unlockAmount;    ///< The total must be at least this.
    ProducerTuple unlockProducer;  ///< Must be unlocked, whatever the amount.
    Ref<Upgrade> unlockUpgrade;    ///< Must be owned.
};

/// Met when all its requirements are.
struct RequirementGroup {
    RequirementOperand groupOperand = RequirementOperand::And;  ///< Joins it to the groups before it.
    std::vector<Requirement> requirements;
};

class UnlockableItem : public IdleItem {
public:
    /// Once true, the requirements no longer matter. Not saved: the inventory's lists are.
    bool isUnlocked = false;
    /// Joined from left to right, with no precedence. An empty list is met.
    std::vector<RequirementGroup> requirementGroups;

protected:
    UnlockableItem() = default;
};

}  // namespace OvridGame::IdleSystem
