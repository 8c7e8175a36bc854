#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "framework/prelude.h"
#include "platform/core/type_name.h"
#include "platform/text/enum_names.h"
#include "platform/text/number_text.h"

namespace OvridGame::Utilities {

/// A value as people read it: by its own `ToString()` if it has one, and at worst its type's name.
/// Throws for an empty reference, pointer or optional.
template <class T>
std::string TextForm(const T& value) {
    if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::integral<T>) {
        return fmt::format("{}", value);
    } else if constexpr (std::floating_point<T>) {
        return NumberText::General(static_cast<float>(value));
    } else if constexpr (NamedEnum<T>) {
        return Enums::ToString(value);
    } else if constexpr (std::derived_from<T, Object>) {
        return std::string(value.Name());
    } else if constexpr (requires { *value; }) {
        if (!value) ThrowMissingObject();
        return TextForm(*value);
    } else {
        return TypeName<T>();
    }
}

/// The same with a format: a number's pattern, or whatever the type's own `ToString` takes.
/// Throws for a type that takes none.
template <class T>
std::string TextForm(const T& value, std::string_view format, Culture culture) {
    if constexpr (requires { value.ToString(format, culture); }) {
        return value.ToString(format, culture);
    } else if constexpr (std::floating_point<T>) {
        return NumberText::Format(static_cast<float>(value), format, culture);
    } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
        // Not by way of a float, which would lose digits.
        const std::size_t width = std::min(format.find('.'), format.size());
        const std::string decimals = NumberText::Format(0.0f, format, culture).substr(width);
        return fmt::format("{:0{}}{}", value, width + (value < 0 ? 1 : 0), decimals);
    } else {
        throw std::invalid_argument(TypeName<T>() + " takes no format");
    }
}

}  // namespace OvridGame::Utilities
