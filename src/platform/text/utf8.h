#pragma once

#include <string>
#include <string_view>

namespace Platform::Utf8 {

/// Whether the byte belongs to the character before it, so that a text must not be cut there.
constexpr bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

/// Takes one character off the front of a text that is not empty. Bytes that are not UTF-8 give question
/// marks.
char32_t TakeCharacter(std::string_view& text);

void RemoveLastCharacter(std::string& text);

}  // namespace Platform::Utf8
