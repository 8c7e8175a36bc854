#pragma once

#include <string_view>
#include <vector>

#include "idle/data/producer.h"

namespace OvridGame::IdleSystem {

enum class UpgradeType { Currency, Producer };
enum class Operation { Add, Multiply };

/// Changes what a tick of the inventory yields. The targets alone decide where: it acts on each that is set.
struct UpgradePerk {
    UpgradeType type = UpgradeType::Currency;
    Ref<Producer> targetProducer;
    Ref<Currency> targetCurrency;
    Operation operation = Operation::Add;
    float amount = 0.0f;
};

class Upgrade : public UnlockableItem {
public:
    static constexpr std::string_view MenuPath = "Ovrid Game/Idle System/NewUpgrade";
    static constexpr std::string_view DefaultName = "NewUpgrade";

    CurrencyTuple cost;
    std::vector<UpgradePerk> upgradePerks;
};

}  // namespace OvridGame::IdleSystem
