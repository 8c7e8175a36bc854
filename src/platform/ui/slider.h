#pragma once

#include "platform/core/callbacks.h"
#include "platform/ui/selectable.h"

namespace Platform {

/// A value within a range, shown from left to right across the widget's width.
class Slider : public Selectable, public IPointerDownHandler, public IPointerDragHandler {
public:
    Ref<RectTransform> fill;    ///< Optional child; its right anchor follows the value.
    Ref<RectTransform> handle;  ///< Optional child; its anchors follow the value.
    Callbacks<float> onValueChanged;

    float Value() const { return _value; }
    /// Clamps it, and raises `onValueChanged` if that changes the value.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    /// Each brings the value back into the range, as `SetValue` does.
    void SetMinValue(float value);
    void SetMaxValue(float value);

private:
    void OnEnable() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override { OnPointerDrag(event); }
    void OnPointerDrag(const PointerEvent& event) override;
    void Show();

    float _value = 0.0f;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
};

}  // namespace Platform
