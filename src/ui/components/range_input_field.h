#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Game::Scripts::UI::Components {

/// A slider, a text field and a reset button that share one number; a piece for editor pages.
/// The scene wires the three widgets to the three handlers.
class RangeInputField : public Component {
public:
    Ref<Text> titleText;
    Ref<Slider> slider;
    Ref<InputField> inputField;
    Ref<Button> resetButton;
    std::string title;
    float initialValue = 0.0f;  ///< At the start and after a reset.
    float sliderMinValue = 0.0f;
    float sliderMaxValue = 1.0f;
    Callbacks<RangeInputField&> onRangeInputFieldChanged;  ///< After every change that the user makes.

    float Value() const { return _value; }
    /// Shows the value on both widgets and raises nothing.
    void SetFields(float newValue);

    void OnSliderChanged(float value);
    /// Ignores a text that is not a number.
    void OnInputFieldChanged(const std::string& value);
    void OnResetButtonClick();

    /// For authoring, after the fields above have been edited: calls `OnMyValidate` a moment later.
    void OnValidate();
    /// Brings the widgets in line with the title, the initial value and the range, where those have
    /// changed. The start writes neither the title nor the range.
    void OnMyValidate();

private:
    void OnStart() override;
    void Change(float newValue);

    std::string _title;
    float _initialValue = 0.0f;
    float _sliderMinValue = 0.0f;
    float _sliderMaxValue = 0.0f;
    float _value = 0.0f;
};

}  // namespace Game::Scripts::UI::Components
