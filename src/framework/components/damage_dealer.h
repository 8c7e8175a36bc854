#pragma once

#include "framework/prelude.h"

namespace OvridGame::UIElements {

/// Hurts a `UnitHealth` that touches this object or one below it.
class DamageDealer : public Component {
public:
    float damageAmount = 0.0f;  ///< Hit points for each contact.
};

}  // namespace OvridGame::UIElements
