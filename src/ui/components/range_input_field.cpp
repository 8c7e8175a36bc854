/*
 * Keeps a slider, a text box and a value in step. Input from the player goes through `Change`,
 * which updates both widgets and then tells the listeners, while `SetFields` alone tells nobody.
 * `OnMyValidate` compares the public settings with underscored copies to find what needs applying.
 */
#include "ui/components/range_input_field.h"

#include <cmath>

#include "platform/text/number_text.h"

namespace Game::Scripts::UI::Components {
namespace {

bool Differ(float a, float b) {
    // Neighbouring floats from 1 upward are already about 1.2e-7 apart, so there any change
    // counts; the tolerance matters only for smaller numbers.
    return std::abs(a - b) > 1e-7f;
}

}  // namespace

void RangeInputField::OnStart() {
    _title = title;
    _sliderMinValue = sliderMinValue;
    _sliderMaxValue = sliderMaxValue;
    SetFields(initialValue);
}

void RangeInputField::SetFields(float newValue) {
    _initialValue = _value = newValue;
    // Set without notifying, so that the new value does not come back as another slider change.
    slider->SetValueWithoutNotify(newValue);
    inputField->SetText(NumberText::General(newValue));
}

void RangeInputField::OnSliderChanged(float value) {
    Change(value);
}

void RangeInputField::OnInputFieldChanged(const std::string& value) {
    // Text that does not parse leaves the value and the slider as they were.
    if (const auto number = NumberText::Parse(value)) Change(*number);
}

void RangeInputField::OnResetButtonClick() {
    Change(initialValue);
}

void RangeInputField::Change(float newValue) {
    // Comes before the event, so that listeners read the new value.
    SetFields(newValue);
    onRangeInputFieldChanged.Invoke(*this);
}

void RangeInputField::OnValidate() {
    StartTimer("OnMyValidate", 0.1f, &RangeInputField::OnMyValidate);
}

void RangeInputField::OnMyValidate() {
    if (title != _title) {
        _title = title;
        titleText->SetText(title);
    }
    if (Differ(_initialValue, initialValue)) SetFields(initialValue);
    if (Differ(_sliderMinValue, sliderMinValue)) {
        _sliderMinValue = sliderMinValue;
        slider->SetMinValue(sliderMinValue);
    }
    if (Differ(_sliderMaxValue, sliderMaxValue)) {
        _sliderMaxValue = sliderMaxValue;
        slider->SetMaxValue(sliderMaxValue);
    }
}

}  // namespace Game::Scripts::UI::Components
