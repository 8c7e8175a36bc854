#include "platform/ui/slider.h"

namespace Platform {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) onValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Not std::clamp: the range is upside down for a moment while its ends are set one by one.
    _value = std::max(_minValue, std::min(value, _maxValue));
    if (IsActiveAndEnabled()) Show();
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

void Slider::OnPointerDrag(const PointerEvent& event) {
    const float half = Rect().Extent().x * 0.5f;
    SetValue(Lerp(_minValue, _maxValue, InverseLerp(-half, half, LocalPoint(event).x)));
}

void Slider::Show() {
    const float share = InverseLerp(_minValue, _maxValue, _value);
    if (fill) fill->anchors.max.x = share;
    if (handle) handle->anchors.min.x = handle->anchors.max.x = share;
    Rect().Layout();
}

}  // namespace Platform
