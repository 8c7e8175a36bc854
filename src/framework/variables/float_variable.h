#pragma once

#include <string_view>

#include "framework/prelude.h"

namespace OvridGame::VariablesReferences {

/// A number that components share without knowing each other. Changes are not saved, and nobody is told
/// of them.
class FloatVariable : public Asset {
public:
    static constexpr std::string_view MenuPath = "Ovrid Game/Game Variables/Float Variable";
    static constexpr std::string_view DefaultName = "New Float Variable";

    float value = 0.0f;

    void SetValue(float val) { value = val; }
    void SetValue(const FloatVariable& val) { value = val.value; }
    void ApplyChange(float amount) { value += amount; }
    void ApplyChange(const FloatVariable& amount) { value += amount.value; }
};

}  // namespace OvridGame::VariablesReferences
