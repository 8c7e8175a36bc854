#include "ui/components/editor_input_field.h"

#include <algorithm>

#include "platform/text/number_text.h"

namespace Game::Scripts::UI::Components {

void EditorInputField::SetProperties() {
    titleTxtMesh->SetText(title);
    SetValue(value);
}

void EditorInputField::SetValue(float newValue) {
    value = newValue;
    valueTxtMesh->SetText(NumberText::General(value));
}

// Not std::clamp, which is undefined for a range set the wrong way round.
float EditorInputField::Clamped(float number) const {
    return number < minValue ? minValue : std::min(number, maxValue);
}

}  // namespace Game::Scripts::UI::Components
