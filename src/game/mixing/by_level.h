#pragma once

#include <algorithm>
#include <vector>

namespace Game::Scripts::Mixora {

/// One list for each merge level, walked in the order in which the levels first came up.
template <class T>
class ByLevel {
public:
    struct Entry {
        int level = 0;
        std::vector<T> items;
    };

    /// The list of that level. A level not seen before gets an empty one, which goes last.
    std::vector<T>& operator[](int level) {
        const auto found = std::ranges::find(_entries, level, &Entry::level);
        return found != _entries.end() ? found->items : _entries.emplace_back(Entry{level, {}}).items;
    }

    void Clear() { _entries.clear(); }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace Game::Scripts::Mixora
