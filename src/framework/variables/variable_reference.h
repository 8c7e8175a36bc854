#pragma once

#include <utility>

#include "framework/prelude.h"

namespace OvridGame::VariablesReferences {

/// A field that holds a constant or points at a shared variable `V`, as content chooses.
template <class T, class V>
struct VariableReference {
    bool useConstant = true;
    T constantValue{};
    Ref<V> variable;

    VariableReference() = default;
    VariableReference(T value) : constantValue(std::move(value)) {}

    /// Throws when it is to read a variable and has none.
    T Value() const { return useConstant ? constantValue : variable->value; }
    operator T() const { return Value(); }
};

}  // namespace OvridGame::VariablesReferences
