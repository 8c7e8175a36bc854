#pragma once

#include <functional>

#include "idle/buildings/building.h"
#include "idle/objects/resource_item.h"
#include "idle/widgets/construction_ui.h"

namespace OvridGame::IdleSystem::Buildings {

/// The building site of a place slot, which swallows the units that are paid.
class ConstructionBuilding : public Building {
public:
    Ref<UIElements::ConstructionUI> constructionUI;  ///< Optional; the slot writes it.
    Ref<Transform> entryPoint;
    float jumpPower = 3.0f;      ///< Height of a unit's jump.
    float jumpDuration = 0.15f;  ///< Seconds of the jump, and again of the shrinking after it.

    /// `onComplete` runs when the unit has shrunk away. With no unit nothing happens.
    void TakeItemAndDestroy(Ref<Objects::ResourceItem> item, std::function<void()> onComplete = {});
};

}  // namespace OvridGame::IdleSystem::Buildings
