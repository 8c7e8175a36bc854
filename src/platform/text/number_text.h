#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// How numbers are written for people. Files never use it.
struct Culture {
    std::string_view decimalSeparator = ".";

    /// The device's; good as long as the application runs.
    static Culture Device();
    static constexpr Culture Invariant() { return {}; }
};

/// Numbers as text. Every result is first taken to 7 significant digits, has no group separators, and
/// allocates nothing while it is at most 15 bytes long.
namespace NumberText {

/// `pattern` is zeros with at most one point, such as "0" or "0.0": the least digits before the
/// separator, and the digits after it. Halves round away from zero. Throws for any other pattern.
std::string Format(float value, std::string_view pattern, Culture culture = Culture::Device());

/// As short as the value allows: 10, 9.5, 0.0001, and beyond that range 1E-05 and 1.5E+07.
std::string General(float value, Culture culture = Culture::Device());

/// A finite number with an optional sign and exponent, and nothing but blanks around it.
std::optional<float> Parse(std::string_view text, Culture culture = Culture::Device());

}  // namespace NumberText
}  // namespace Platform
