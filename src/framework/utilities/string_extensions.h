#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/utilities/text_form.h"
#include "platform/core/fields.h"

/// Texts are UTF-8.
namespace OvridGame::Utilities::Extensions {
inline namespace StringExtensions {

enum class StringComparison {
    InvariantCulture,
    InvariantCultureIgnoreCase,  ///< Of the letters A to Z.
};

/// The first `maxLength` characters, which may be more bytes. Throws for a negative length.
std::string Truncate(std::string_view value, int maxLength);

/// The text between the first `from` and the next `until` after it. An empty anchor stands for that end
/// of the text; one that does not occur throws.
std::string Substring(std::string_view text, std::string_view from = {}, std::string_view until = {},
                      StringComparison comparison = StringComparison::InvariantCulture);

/// Empties every span between the tags, keeping them. Spans are found from the end of the text, each
/// from an end tag back to the nearest start tag on the same line: "a[1[2]3]b" becomes "a[1[]b".
std::string RemoveBetween(std::string_view sourceString, std::string_view startTag, std::string_view endTag);

/// Gives the text for a placeholder, or none to leave it as it is.
using PlaceholderFiller =
    std::function<std::optional<std::string>(std::string_view name, std::string_view format)>;

/// Replaces each "{name}" and "{name:format}".
std::string FillPlaceholders(std::string_view text, const PlaceholderFiller& fill);

/// Fills placeholders such as "{title} costs {price:0.0}" from the members that the object's `FieldsOf`
/// lists. Throws where `TextForm` does.
template <Record T>
std::string ToString(const T& anObject, std::string_view aFormat,
                     Culture formatProvider = Culture::Device()) {
    return FillPlaceholders(aFormat, [&](std::string_view wanted, std::string_view format) {
        std::optional<std::string> text;
        ForEachField(anObject, [&](std::string_view name, const auto& value) {
            if (name != wanted) return;
            text = format.empty() ? TextForm(value) : TextForm(value, format, formatProvider);
        });
        return text;
    });
}

}  // namespace StringExtensions
}  // namespace OvridGame::Utilities::Extensions
