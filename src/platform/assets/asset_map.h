#pragma once

#include <map>

#include "platform/assets/asset.h"

namespace Platform {

/// Orders references by their asset's path, the empty reference first.
struct ByPath {
    template <class T>
    bool operator()(const Ref<T>& a, const Ref<T>& b) const {
        return b && (!a || a->Path() < b->Path());
    }
};

/// A value for each of some assets, in an order that is the same on every run.
template <class Key, class Value>
using AssetMap = std::map<Ref<Key>, Value, ByPath>;

}  // namespace Platform
