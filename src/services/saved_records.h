#pragma once

#include <tuple>
#include <vector>

#include "platform/core/fields.h"

// The records that `JSonSave` and `SaveData` keep.

namespace Game::Scripts::Mixora {

/// The merge level of every pigment on the ring, in ring order.
struct PurchasedPigment {
    std::vector<int> colorIndex;

    bool operator==(const PurchasedPigment&) const = default;
};

/// One upgrade's progress.
struct UpgradeStep {
    float price = 0.0f;   ///< Of the next purchase.
    float value = 0.0f;   ///< Only Speed uses it: the multiplier of the drip interval.
    int updateIndex = 0;  ///< Purchases made so far.

    bool operator==(const UpgradeStep&) const = default;
};

constexpr auto FieldsOf(const PurchasedPigment&) {
    return std::tuple(Platform::Field{"colorIndex", &PurchasedPigment::colorIndex});
}

constexpr auto FieldsOf(const UpgradeStep&) {
    using Platform::Field;
    return std::tuple(Field{"price", &UpgradeStep::price}, Field{"value", &UpgradeStep::value},
                      Field{"updateIndex", &UpgradeStep::updateIndex});
}

namespace LiquidArea {

enum class PurchaseStatus { UnPurchased, Purchased };

/// The container shop's state: one status for each entry, in shop order.
struct LiquidItemStatusProp {
    std::vector<PurchaseStatus> purchaseStatuses;

    bool operator==(const LiquidItemStatusProp&) const = default;
};

constexpr auto FieldsOf(const LiquidItemStatusProp&) {
    return std::tuple(Platform::Field{"purchaseStatuses", &LiquidItemStatusProp::purchaseStatuses});
}

}  // namespace LiquidArea
}  // namespace Game::Scripts::Mixora
