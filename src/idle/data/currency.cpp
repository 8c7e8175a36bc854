/*
 * Turns a currency amount into text, with an "s" added whatever the amount is.
 */
#include "idle/data/currency.h"

#include <fmt/core.h>

#include "platform/text/number_text.h"

namespace OvridGame::IdleSystem {

std::string CurrencyTuple::ToString() const {
    return fmt::format("{} {}s", NumberText::General(amount), currency->Name());
}

}  // namespace OvridGame::IdleSystem
