#pragma once

#include <utility>

#include "framework/variables/variable_reference.h"

namespace OvridGame::VariablesReferences {

/// A shared variable of any type. Use `FloatVariable`.
template <class T>
class [[deprecated("Not work on build")]] BaseVariable : public Asset {
public:
    T value{};

    const T& Value() const {
        return value;
    }
    void SetValue(T val) {
        value = std::move(val);
    }
    void SetValue(const BaseVariable& val) {
        SetValue(val.Value());
    }

    /// What a change means is for a subclass to say.
    virtual void ApplyChange(T /*amount*/) {}
    virtual void ApplyChange(const BaseVariable& /*amount*/) {}
};

template <class T, class V>
using BaseReference [[deprecated("Not work on build")]] = VariableReference<T, V>;

}  // namespace OvridGame::VariablesReferences
