#pragma once

#include <string_view>

#include "idle/data/storage.h"

namespace OvridGame::IdleSystem {

class Producer : public UnlockableItem {
public:
    static constexpr std::string_view MenuPath = "Ovrid Game/Idle System/NewProducer";
    static constexpr std::string_view DefaultName = "NewProducer";

    CurrencyTuple cost;
    CurrencyTuple yield;  ///< Of one cycle.
    Ref<Storage> storage;
    float perTime = 1.0f;  ///< Seconds of one cycle.
    Ref<Template> proto;   ///< The building that a place slot shows once it is paid.
};

}  // namespace OvridGame::IdleSystem
