/*
 * Turns the compiler's mangled type names into dotted ones, whole or without their namespace.
 */
#include "platform/core/type_name.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace Platform {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`; it gives null on failure, and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // Must precede the next replacement, which would break up the "::" it looks for.
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

std::string SimpleTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Searching back from "<" skips dots in template arguments: "Game.Box<Game.Item>" gives
    // "Box<Game.Item>". With no dot, `npos + 1` wraps to 0 and keeps everything.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace Platform
