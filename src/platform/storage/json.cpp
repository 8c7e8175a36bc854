/*
 * Turns text into JSON and back, and converts single values. Text passes a depth check before the
 * parser sees it, and either can refuse it with an empty result. Each reader tells by its return
 * value whether the JSON fitted, and numbers are clamped rather than refused. Vectors go through
 * the float conversion for each part, so they share its rounding and limits.
 */
#include "platform/storage/json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Platform {
namespace {

constexpr int DeepestNesting = 32;
constexpr float LargestFloat = std::numeric_limits<float>::max();

/// Copying and writing JSON recurse, so depth is refused before anything is built.
bool IsNestedTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    // Stops at the 33rd open bracket, so 32 levels pass. Brackets inside strings don't count.
    for (std::size_t i = 0; i < text.size() && depth <= DeepestNesting; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, or an escaped quote would seem to end the string.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return depth > DeepestNesting;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (IsNestedTooDeep(text)) return std::nullopt;
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return std::nullopt;
    return std::make_optional<Json>(std::move(json));
}

std::string WriteJson(const Json& json) {
    // Bytes that are not UTF-8 are replaced, where the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool JsonForm<bool>::Read(const Json& json, bool& value) {
    if (json.is_boolean()) json.get_to(value);
    return json.is_boolean();
}

// Any spelling of a number is read, 1.0 and 1e2 as well as 1 and 100: a fraction is rounded, and a
// number beyond the type's range is brought to its nearest end.

bool JsonForm<int>::Read(const Json& json, int& value) {
    constexpr std::int64_t Lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t Highest = std::numeric_limits<int>::max();
    if (json.is_number_unsigned()) {
        // Compared as unsigned, so that a number above the signed 64-bit range can't turn
        // negative: 3000000000 gives 2147483647.
        value = static_cast<int>(std::min<std::uint64_t>(json.get<std::uint64_t>(), Highest));
    } else if (json.is_number_integer()) {
        value = static_cast<int>(std::clamp(json.get<std::int64_t>(), Lowest, Highest));
    } else if (json.is_number_float()) {
        const double number = std::round(json.get<double>());
        // Clamping lets not-a-number through, and casting that to int is undefined.
        if (std::isnan(number)) return false;
        value =
            static_cast<int>(std::clamp(number, static_cast<double>(Lowest), static_cast<double>(Highest)));
    }
    return json.is_number();
}

Json JsonForm<float>::Write(float value) {
    if (std::isnan(value)) return nullptr;
    value = std::clamp(value, -LargestFloat, LargestFloat);

    // By way of its shortest text, so that the file says 0.1 and not 0.10000000149011612.
    std::array<char, 32> text{};
    double tidy = 0.0;
    std::from_chars(text.data(), std::to_chars(text.begin(), text.end(), value).ptr, tidy);
    // The largest float's shortest text, 3.4028235e+38, is slightly above it as a double. The
    // range check comes before the cast for that reason, and such a value is written as it is.
    return std::abs(tidy) <= LargestFloat && static_cast<float>(tidy) == value ? tidy : value;
}

bool JsonForm<float>::Read(const Json& json, float& value) {
    // Anything but a number becomes not-a-number, so one check refuses both.
    const double number = json.is_number() ? json.get<double>() : std::nan("");
    if (std::isnan(number)) return false;
    value = static_cast<float>(std::clamp<double>(number, -LargestFloat, LargestFloat));
    return true;
}

bool JsonForm<std::string>::Read(const Json& json, std::string& value) {
    if (json.is_string()) json.get_to(value);
    return json.is_string();
}

Json JsonForm<Vec3>::Write(Vec3 value) {
    return {{"x", ToJson(value.x)}, {"y", ToJson(value.y)}, {"z", ToJson(value.z)}};
}

bool JsonForm<Vec3>::Read(const Json& json, Vec3& value) {
    const auto read = [&](const char* name, float& part) {
        // A constant object must not be indexed by a key it lacks, so the lookup comes first.
        return json.contains(name) && JsonForm<float>::Read(json[name], part);
    };
    // Stops at the first part that fails, with earlier parts already overwritten.
    return read("x", value.x) && read("y", value.y) && read("z", value.z);
}

}  // namespace Platform
