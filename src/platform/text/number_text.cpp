#include "platform/text/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/application.h"
#include "platform/text/parse_exactly.h"

namespace Platform {
namespace {

/// A finite value as 0.d1d2...d7 times ten to the power `point`.
class Decimal {
public:
    static constexpr int Precision = 7;

    explicit Decimal(float value) : _negative(value < 0.0f) {
        if (value == 0.0f) return;
        // Written with digits to spare and rounded here, since `to_chars` takes halves to the even digit.
        std::array<char, 32> text{};
        const char* end =
            std::to_chars(text.begin(), text.end(), std::abs(value), std::chars_format::scientific, 17).ptr;
        _digits[0] = text[0];
        std::copy_n(&text[2], Precision, &_digits[1]);
        std::from_chars(end - 2, end, _point);
        _point = (end[-3] == '-' ? -_point : _point) + 1;
        _count = Precision + 1;
        Keep(Precision);
    }

    /// Rounds to that many leading digits, halves away from zero.
    void Keep(int count) {
        if (count >= _count) return;
        const bool roundsUp = count >= 0 && _digits[count] >= '5';
        _count = std::max(count, 0);
        while (_count > 0 && _digits[_count - 1] == (roundsUp ? '9' : '0')) --_count;
        if (!roundsUp) return;
        if (_count > 0) {
            ++_digits[_count - 1];
        } else {
            _digits[_count++] = '1';
            ++_point;
        }
    }

    int Count() const { return _count; }
    int Point() const { return _point; }

    /// With the separator after `point` digits.
    std::string Write(int point, int leastWholeDigits, int decimals, Culture culture) const {
        std::string text = _negative && _count > 0 ? "-" : "";
        for (int i = std::min(0, point - leastWholeDigits); i < point + decimals; ++i) {
            if (i == point) text += culture.decimalSeparator;
            text += i >= 0 && i < _count ? _digits[i] : '0';
        }
        return text;
    }

private:
    std::array<char, Precision + 1> _digits{};
    int _count = 0;
    int _point = 1;
    bool _negative;
};

std::string NameOfNonFinite(float value) {
    if (std::isnan(value)) return "NaN";
    return value > 0.0f ? "Infinity" : "-Infinity";
}

}  // namespace

Culture Culture::Device() {
    return {Application::Current().Surroundings().decimalSeparator};
}

std::string NumberText::Format(float value, std::string_view pattern, Culture culture) {
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    const std::string_view fraction = pattern.substr(std::min(whole.size() + 1, pattern.size()));
    const auto isZeros = [](std::string_view text) { return text.find_first_not_of('0') == text.npos; };
    if (whole.empty() || !isZeros(whole) || !isZeros(fraction)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number pattern", pattern));
    }
    if (!std::isfinite(value)) return NameOfNonFinite(value);

    const int decimals = static_cast<int>(fraction.size());
    Decimal decimal(value);
    decimal.Keep(decimal.Point() + decimals);
    return decimal.Write(decimal.Point(), static_cast<int>(whole.size()), decimals, culture);
}

std::string NumberText::General(float value, Culture culture) {
    if (!std::isfinite(value)) return NameOfNonFinite(value);

    const Decimal decimal(value);
    const int exponent = decimal.Point() - 1;
    if (exponent <= -5 || exponent >= Decimal::Precision) {
        return decimal.Write(1, 1, decimal.Count() - 1, culture) + fmt::format("E{:+03}", exponent);
    }
    return decimal.Write(decimal.Point(), 1, std::max(decimal.Count() - decimal.Point(), 0), culture);
}

std::optional<float> NumberText::Parse(std::string_view text, Culture culture) {
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    std::string plain(text);
    if (culture.decimalSeparator != ".") {
        if (plain.find('.') != plain.npos) return std::nullopt;
        const std::size_t at = plain.find(culture.decimalSeparator);
        if (at != plain.npos) plain.replace(at, culture.decimalSeparator.size(), ".");
    }

    const std::optional<float> value = ParseExactly<float>(plain);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace Platform
