#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace Platform {

/// Shader properties by name. Only the first setting of a name allocates.
class PropertyBlock {
public:
    void SetColor(std::string_view name, Color value);
    void SetFloat(std::string_view name, float value) { SetColor(name, {value}); }

    Color GetColor(std::string_view name, Color fallback = {}) const;
    float GetFloat(std::string_view name, float fallback = 0.0f) const {
        return GetColor(name, {fallback}).r;
    }

private:
    struct Entry {
        std::string name;
        Color value;  ///< A number is kept in the first channel.
    };

    std::vector<Entry> _entries;
};

}  // namespace Platform
