#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/ui/text.h"

namespace Game::Scripts::UI::Components {

/// A number with plus and minus buttons that keep it within a range; a piece for editor pages.
class EditorInputField : public Component {
public:
    std::string title;
    float value = 0.0f;
    float changeRatio = 0.0f;  ///< The step of one tap.
    Ref<Text> titleTxtMesh;
    Ref<Text> valueTxtMesh;
    float minValue = 0.0f;
    float maxValue = 0.0f;

    /// Shows the title and the value.
    void SetProperties();

    /// Not clamped.
    void SetValue(float newValue);
    float GetValue() const { return value; }

    void OnIncreaseButtonTapped0() { SetValue(Clamped(value + changeRatio)); }
    void OnDecreaseButtonTapped0() { SetValue(Clamped(value - changeRatio)); }

    /// Leaves the text as it is.
    void Clamp() { value = Clamped(value); }

private:
    void OnStart() override { SetProperties(); }
    float Clamped(float number) const;
};

}  // namespace Game::Scripts::UI::Components
