#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace Platform {

/// The number that the whole text spells, whatever the culture; none if there is anything else in it, or
/// if it does not fit. An integer may be given its `base`.
template <class Number, class... Base>
std::optional<Number> ParseExactly(std::string_view text, Base... base) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace Platform
