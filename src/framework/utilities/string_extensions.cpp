/*
 * Cuts and fills UTF-8 text by byte positions. Searches may run on a lowered copy or a shrinking
 * view, but their positions are applied to the full text, so both must keep the same offsets from
 * the start.
 */
#include "framework/utilities/string_extensions.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text/utf8.h"

namespace OvridGame::Utilities::Extensions {
inline namespace StringExtensions {
namespace {

constexpr std::size_t NotFound = std::string_view::npos;

/// A copy in which a plain search makes the comparison; its positions are those of the original.
std::string Searchable(std::string_view text, StringComparison comparison) {
    std::string copy(text);
    if (comparison == StringComparison::InvariantCultureIgnoreCase) {
        for (char& c : copy) {
            if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
        }
    }
    return copy;
}

}  // namespace

std::string Truncate(std::string_view value, int maxLength) {
    if (maxLength < 0 && !value.empty())
        throw ArgumentOutOfRangeError("maxLength", "A length cannot be negative");
    // Counts down at each byte that begins a character. For "né!" and 2, n leaves 1, the first
    // byte of é leaves 0, its second is skipped, and the cut falls at the exclamation mark.
    const auto cut = std::ranges::find_if(
        value, [&](char byte) { return !Utf8::IsContinuation(byte) && maxLength-- == 0; });
    return {value.begin(), cut};
}

std::string Substring(std::string_view text, std::string_view from, std::string_view until,
                      StringComparison comparison) {
    const std::string searched = Searchable(text, comparison);
    const std::size_t anchor = searched.find(Searchable(from, comparison));
    if (anchor == NotFound)
        throw std::invalid_argument("from: Failed to find an instance of the first anchor");

    // An empty `from` is found at 0, so the result begins with the text.
    const std::size_t start = anchor + from.size();
    const std::size_t end = until.empty() ? text.size() : searched.find(Searchable(until, comparison), start);
    if (end == NotFound) throw std::invalid_argument("until: Failed to find an instance of the last anchor");
    // Taken from the original, so letters keep their case even when the search ignores it.
    return std::string(text.substr(start, end - start));
}

std::string RemoveBetween(std::string_view sourceString, std::string_view startTag, std::string_view endTag) {
    std::string result(sourceString);
    // What is left to search is always a beginning of the source, so its positions hold in the result.
    std::string_view left = sourceString;
    while (!startTag.empty()) {
        const std::size_t spanEnd = left.rfind(endTag);
        const std::size_t tag = spanEnd == NotFound ? NotFound : left.substr(0, spanEnd).rfind(startTag);
        if (tag == NotFound) break;

        const std::size_t spanStart = tag + startTag.size();
        if (left.find('\n', spanStart) < spanEnd) {
            // A line break lies between the tags. Dropping only the last byte of this end tag
            // stops it from matching again, while an earlier or overlapping one still can.
            left = left.substr(0, spanEnd + endTag.size() - 1);
        } else {
            result.erase(spanStart, spanEnd - spanStart);
            // Going on before the start tag keeps later erasures clear of this one. In "a[1[2]3]b"
            // bytes 4 to 6 go, then "a[1" is left, which has no end tag.
            left = left.substr(0, tag);
        }
    }
    return result;
}

std::string FillPlaceholders(std::string_view text, const PlaceholderFiller& fill) {
    std::string result;
    while (true) {
        const std::size_t open = text.find('{');
        // Without an opening brace the search starts at npos and finds nothing, so the one test
        // below covers both braces.
        const std::size_t close = text.find('}', open);
        if (close == NotFound) return result.append(text);

        const std::string_view inside = text.substr(open + 1, close - open - 1);
        const std::size_t colon = inside.find(':');
        const std::optional<std::string> filled =
            fill(inside.substr(0, colon), colon == NotFound ? "" : inside.substr(colon + 1));
        // For "a {b}", `open` is 2 and `close` is 4: the answer "x" gives "a x", and no answer
        // copies the placeholder with its braces.
        result.append(text.substr(0, filled ? open : close + 1)).append(filled.value_or(""));
        // Filled text is not scanned again, so braces in it stay as they are.
        text.remove_prefix(close + 1);
    }
}

}  // namespace StringExtensions
}  // namespace OvridGame::Utilities::Extensions
