#include "platform/tween/typing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/math/math.h"
#include "platform/text/utf8.h"

namespace Platform {
namespace {

/// Calls `visit(piece, isTag)` for each tag and each UTF-8 character.
template <class Visit>
void ForEachPiece(std::string_view text, Visit&& visit) {
    while (!text.empty()) {
        const std::size_t bracket = text.front() == '<' ? text.find_first_of("<>", 1) : text.npos;
        const bool isTag = bracket != text.npos && text[bracket] == '>';
        std::size_t size = isTag ? bracket + 1 : 1;
        while (size < text.size() && Utf8::IsContinuation(text[size])) ++size;
        visit(text.substr(0, size), isTag);
        text.remove_prefix(size);
    }
}

int CharacterCount(std::string_view text) {
    int count = 0;
    ForEachPiece(text, [&](std::string_view, bool isTag) { count += isTag ? 0 : 1; });
    return count;
}

/// Characters `first` up to `end`, with every tag of the text, so that none is left open.
void AppendRange(std::string& out, std::string_view text, int first, int end) {
    if (first >= end) return;
    int index = 0;
    ForEachPiece(text, [&](std::string_view piece, bool isTag) {
        if (isTag || (index >= first && index < end)) out += piece;
        index += isTag ? 0 : 1;
    });
}

int ShareOf(int count, float share) {
    return SaturateToInt(std::round(static_cast<float>(count) * Clamp01(share)));
}

}  // namespace

std::string TypedOver(std::string_view previous, std::string_view next, float share) {
    if (share >= 1.0f) return std::string(next);
    const int previousCount = CharacterCount(previous);
    const int typed = ShareOf(CharacterCount(next), share);

    // A longer old text is eaten faster than the new one is typed, so that it is gone by the end.
    std::string shown;
    AppendRange(shown, next, 0, typed);
    AppendRange(shown, previous, std::max(typed, ShareOf(previousCount, share)), previousCount);
    return shown;
}

}  // namespace Platform
