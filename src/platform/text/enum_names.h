#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// Makes an enumeration's values and names known to the functions below. It goes beside the
/// enumeration, in its namespace (after the class, for a nested one):
///
///     enum class Gait { Walk, Run };
///     ENUM_NAMES(Gait, Walk, Run)
#define ENUM_NAMES(Type, ...)                                                  \
    [[maybe_unused]] constexpr auto DeclaredEntries(Type) {                    \
        using enum Type;                                                       \
        return ::Platform::Enums::Pair(std::array{__VA_ARGS__}, #__VA_ARGS__); \
    }

namespace Platform {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    DeclaredEntries(value);
};

namespace Enums {

template <class E>
struct Entry {
    E value{};
    std::string_view name;
};

/// For `ENUM_NAMES`: gives each value its name from a list separated by commas.
template <class E, std::size_t N>
constexpr std::array<Entry<E>, N> Pair(const std::array<E, N>& values, std::string_view names) {
    std::array<Entry<E>, N> entries;
    for (std::size_t i = 0; i < N; ++i) {
        names.remove_prefix(names.find_first_not_of(", "));
        entries[i] = {values[i], names.substr(0, names.find_first_of(", "))};
        names.remove_prefix(entries[i].name.size());
    }
    return entries;
}

/// Every value with its name, in the order they were declared.
template <NamedEnum E>
inline constexpr auto Entries = DeclaredEntries(E{});

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string ToString(E value) {
    for (const Entry<E>& entry : Entries<E>) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

/// The value of exactly that name.
template <NamedEnum E>
constexpr std::optional<E> FromName(std::string_view name) {
    for (const Entry<E>& entry : Entries<E>) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace Enums
}  // namespace Platform
