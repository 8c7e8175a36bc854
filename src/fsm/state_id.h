#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <typeindex>

#include "framework/prelude.h"
#include "platform/text/enum_names.h"

namespace OvridGame::FiniteStateMachineSystem {

/// A value of any enumeration that has `ENUM_NAMES`. Two are equal when type and value are.
class StateId {
public:
    template <NamedEnum E>
    StateId(E value)
        : _type(typeid(E)),
          _value(static_cast<std::int64_t>(value)),
          _toString([](std::int64_t number) { return Enums::ToString(static_cast<E>(number)); }) {}

    /// The value's name, or its number when the enumeration does not declare it.
    std::string ToString() const { return _toString(_value); }

    friend bool operator==(const StateId& a, const StateId& b) {
        return a._type == b._type && a._value == b._value;
    }
    friend std::strong_ordering operator<=>(const StateId& a, const StateId& b) {
        return a._type == b._type ? a._value <=> b._value : a._type <=> b._type;
    }

private:
    std::type_index _type;
    std::int64_t _value;
    std::string (*_toString)(std::int64_t);
};

}  // namespace OvridGame::FiniteStateMachineSystem
