#pragma once

#include "framework/prelude.h"
#include "platform/ui/dropdown.h"

namespace Game::Scripts::UI::Components {
class RangeInputField;
}

namespace Game::Scripts::UI::Editors {

/// The editor's level page. It lists the level templates by name when it starts.
class EditorGameSettings : public Component {
public:
    Ref<Dropdown> levelsDropdown;

    // For tuning widgets; the page has none, so these have nothing to do.
    void GetProperties() {}
    void SetProperties() {}
    void OnRangeInputFieldChanged(Components::RangeInputField& /*rangeInputField*/) {}
    void OnToggleValueChanged(bool /*value*/) {}

private:
    void OnStart() override;
};

}  // namespace Game::Scripts::UI::Editors
