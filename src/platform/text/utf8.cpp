#include "platform/text/utf8.h"

#include <bit>

namespace Platform {

char32_t Utf8::TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';

    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || !IsContinuation(text.front())) return U'?';
        character = character << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return character;
}

void Utf8::RemoveLastCharacter(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace Platform
