#pragma once

#include <string>

namespace OvridGame::Utilities::Extensions {
inline namespace AbbreviationUtility {

/// 999, 1.1K, 12.3M, 1.0B, with the device's decimal separator. A negative number is written whole.
std::string AbbreviateNumber(float number);

}  // namespace AbbreviationUtility
}  // namespace OvridGame::Utilities::Extensions
