#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/service.h"

namespace Platform {

/// The components that a system must visit, in the order they joined. A component joins in `OnEnable`
/// and leaves in `OnDisable`. It can be a member of a system, or a service of its own:
/// `Services::Get<Roster<Renderer>>()`.
template <class T>
class Roster : public Service {
public:
    void Add(T& member) {
        CloseGaps();
        _members.push_back(&member);
    }

    void Remove(const T& member) {
        const auto found = std::find(_members.begin(), _members.end(), &member);
        if (found == _members.end()) return;
        *found = nullptr;
        _hasGaps = true;
    }

    /// `visit` may add and remove members; those it adds wait for the next walk. It must not throw.
    template <class Visit>
    void ForEach(Visit&& visit) {
        CloseGaps();
        ++_walks;
        for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
            if (T* member = _members[i]) visit(*member);
        }
        --_walks;
    }

private:
    void CloseGaps() {
        if (!_hasGaps || _walks > 0) return;
        std::erase(_members, nullptr);
        _hasGaps = false;
    }

    std::vector<T*> _members;
    bool _hasGaps = false;
    int _walks = 0;
};

}  // namespace Platform
