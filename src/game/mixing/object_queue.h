#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "framework/prelude.h"

namespace Game::Scripts::Mixora {

/// First in, first out, on a circular buffer: unlike `std::queue` it allocates nothing as it rotates.
class ObjectQueue {
public:
    std::size_t Count() const { return _count; }

    void Enqueue(SceneObject& object) {
        if (_count == _slots.size()) {
            std::rotate(_slots.begin(), _slots.begin() + static_cast<std::ptrdiff_t>(_front), _slots.end());
            _front = 0;
            _slots.emplace_back();
        }
        _slots[(_front + _count++) % _slots.size()] = object;
    }

    /// None when the queue is empty.
    Ref<SceneObject> Dequeue() {
        if (_count == 0) return {};
        const Ref<SceneObject> oldest = _slots[_front];
        _front = (_front + 1) % _slots.size();
        --_count;
        return oldest;
    }

private:
    std::vector<Ref<SceneObject>> _slots;
    std::size_t _front = 0;
    std::size_t _count = 0;
};

}  // namespace Game::Scripts::Mixora
