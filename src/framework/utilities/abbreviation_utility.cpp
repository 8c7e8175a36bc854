/*
 * Shortens a number by dividing it by the largest threshold it reaches and adding that threshold's
 * letter.
 */
#include "framework/utilities/abbreviation_utility.h"

#include <array>
#include <utility>

#include "platform/text/number_text.h"

namespace OvridGame::Utilities::Extensions {
namespace {

/// Largest first.
constexpr std::array<std::pair<float, const char*>, 3> Abbreviations{{{1e9f, "B"}, {1e6f, "M"}, {1e3f, "K"}}};

}  // namespace

std::string AbbreviationUtility::AbbreviateNumber(float number) {
    // The first match returns, so order matters: 1,500,000 gives 1.5M, where K ahead of M would
    // give 1500.0K.
    for (const auto& [threshold, suffix] : Abbreviations) {
        if (number >= threshold) return Platform::NumberText::Format(number / threshold, "0.0") + suffix;
    }
    return Platform::NumberText::Format(number, "0");
}

}  // namespace OvridGame::Utilities::Extensions
