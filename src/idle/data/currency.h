#pragma once

#include <string>
#include <string_view>

#include "idle/data/idle_item.h"
#include "platform/scene/template.h"

namespace OvridGame::IdleSystem {

class Currency : public IdleItem {
public:
    static constexpr std::string_view MenuPath = "Ovrid Game/Idle System/NewCurrency";
    static constexpr std::string_view DefaultName = "NewCurrency";

    Ref<Template> resourceItem;  ///< One unit as a scene object, with a `ResourceItem` at its root.
};

struct CurrencyTuple {
    Ref<Currency> currency;
    float amount = 0.0f;

    /// Such as "3 Gems". Needs the currency.
    std::string ToString() const;
};

}  // namespace OvridGame::IdleSystem
