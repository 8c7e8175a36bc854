#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/assets/asset.h"

namespace Platform {

/// A value for each of a few assets, in the order the entries were made. Saving keeps that order.
template <class Key, class Value>
class AssetMap {
public:
    using value_type = std::pair<Ref<Key>, Value>;

    /// Makes the entry if it is missing.
    Value& operator[](Ref<Key> key) {
        const auto found = std::ranges::find(_entries, key, &value_type::first);
        return found != _entries.end() ? found->second : _entries.emplace_back(key, Value()).second;
    }

    std::optional<Value> Find(Ref<Key> key) const {
        const auto found = std::ranges::find(_entries, key, &value_type::first);
        return found != _entries.end() ? std::optional(found->second) : std::nullopt;
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<value_type> _entries;
};

}  // namespace Platform
