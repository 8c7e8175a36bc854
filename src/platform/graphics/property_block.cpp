/*
 * Keeps named values in a list that is searched from the start. Setting a known name overwrites
 * its entry, so no name is there twice, and reading an unknown one gives the fallback.
 */
#include "platform/graphics/property_block.h"

#include <algorithm>

namespace Platform {

void PropertyBlock::SetColor(std::string_view name, Color value) {
    const auto entry = std::ranges::find(_entries, name, &Entry::name);
    if (entry == _entries.end()) {
        _entries.push_back({std::string(name), value});
    } else {
        entry->value = value;
    }
}

Color PropertyBlock::GetColor(std::string_view name, Color fallback) const {
    const auto entry = std::ranges::find(_entries, name, &Entry::name);
    return entry == _entries.end() ? fallback : entry->value;
}

}  // namespace Platform
