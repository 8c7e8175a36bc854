#pragma once

#include <vector>

#include "framework/prelude.h"

namespace OvridGame::IdleSystem::Objects {

/// The settings of a stack that sways. It has no behaviour.
class WavyStack : public Component {
public:
    Ref<Transform> slotContainer;
    float waveDelay = 10.0f;
    float waveOffset = 1.0f;

protected:
    int _currentIndex = 0;
    std::vector<Ref<Transform>> _items;
    Ref<Transform> _currentItem;
    Ref<Transform> _nextItem;
};

}  // namespace OvridGame::IdleSystem::Objects
