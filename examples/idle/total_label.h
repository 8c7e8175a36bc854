/*
 * Polls the inventory in each frame and writes one currency's total, abbreviated, into a text.
 */
#pragma once

#include "examples/prelude.h"
#include "framework/utilities/abbreviation_utility.h"
#include "idle/inventory/idle_inventory.h"
#include "platform/ui/text.h"

namespace Examples {

/// Shows the inventory's total of one currency.
class TotalLabel : public Component {
public:
    Ref<OvridGame::IdleSystem::Currency> currency;
    Ref<Text> label;

private:
    // Runs after the frame's updates, so a total changed in them shows in the same frame. A
    // currency without an entry reads as 0.
    void LateUpdate() override {
        const auto& totals = OvridGame::IdleSystem::IdleInventory::Instance().state.currencyTotals;
        label->SetText(
            OvridGame::Utilities::Extensions::AbbreviateNumber(totals.Find(currency).value_or(0.0f)));
    }
};

}  // namespace Examples
