#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/type_name.h"
#include "platform/text/enum_names.h"
#include "platform/text/parse_exactly.h"

/// For enumerations that declare their `ENUM_NAMES`.
namespace OvridGame::Utilities::Extensions {
inline namespace TypeExtensions {

/// Every number is accepted, whether the enumeration names it or not.
template <class T>
requires std::is_enum_v<T>
constexpr T ToEnum(int enumInt) {
    return static_cast<T>(enumInt);
}

/// From a value's exact name, or from a number. Throws for any other text.
template <Platform::NamedEnum T>
T ToEnum(std::string_view enumString) {
    if (const auto named = Platform::Enums::FromName<T>(enumString)) return *named;
    if (const auto number = Platform::ParseExactly<int>(enumString)) return ToEnum<T>(*number);
    throw std::invalid_argument('"' + std::string(enumString) + "\" is no value of " +
                                Platform::TypeName<T>());
}

/// Sorted by their numbers taken as unsigned, so negative values come last.
template <Platform::NamedEnum T>
std::vector<T> Values() {
    std::vector<T> values;
    values.reserve(Platform::Enums::Entries<T>.size());
    for (const auto& entry : Platform::Enums::Entries<T>) values.push_back(entry.value);
    std::ranges::sort(values, {}, [](T value) { return static_cast<std::make_unsigned_t<T>>(value); });
    return values;
}

}  // namespace TypeExtensions
}  // namespace OvridGame::Utilities::Extensions
