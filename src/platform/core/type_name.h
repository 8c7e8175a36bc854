#pragma once

#include <string>
#include <typeinfo>

namespace Platform {

/// The type's full name with dots, such as "OvridGame.Utilities.RayCaster".
std::string TypeName(const std::type_info& type);

/// The type's name without its namespace, such as "RayCaster".
std::string SimpleTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = TypeName(typeid(T));
    return name;
}

template <class T>
const std::string& SimpleTypeName() {
    static const std::string name = SimpleTypeName(typeid(T));
    return name;
}

}  // namespace Platform
