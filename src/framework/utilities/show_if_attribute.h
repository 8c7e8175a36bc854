#pragma once

#include <any>
#include <string>
#include <utility>

namespace OvridGame::Utilities::Attributes::ShowIf {

/// For an inspector: a field shows normally only while another property has a given value.
class ShowIfAttribute {
public:
    /// What the inspector does with the field otherwise.
    enum class DisablingTypes { ReadOnly = 2, DontDraw = 3 };

    ShowIfAttribute(std::string comparedPropertyName, std::any comparedValue, DisablingTypes disablingType)
        : _comparedPropertyName(std::move(comparedPropertyName)),
          _comparedValue(std::move(comparedValue)),
          _disablingType(disablingType) {}

    const std::string& ComparedPropertyName() const { return _comparedPropertyName; }
    void SetComparedPropertyName(std::string name) { _comparedPropertyName = std::move(name); }

    const std::any& ComparedValue() const { return _comparedValue; }
    void SetComparedValue(std::any value) { _comparedValue = std::move(value); }

    DisablingTypes DisablingType() const { return _disablingType; }
    void SetDisablingType(DisablingTypes type) { _disablingType = type; }

private:
    std::string _comparedPropertyName;
    std::any _comparedValue;
    DisablingTypes _disablingType;
};

}  // namespace OvridGame::Utilities::Attributes::ShowIf
