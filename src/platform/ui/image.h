#pragma once

#include "platform/graphics/sprite.h"
#include "platform/ui/graphic.h"

namespace Platform {

/// Shows its sprite, or its shape when it has none.
class Image : public Graphic {
public:
    enum class FillDirection { Right, Up };

    Ref<Sprite> sprite;
    SpriteLook look = SpriteLook::Plain;
    Shape shape;
    FillDirection fillDirection = FillDirection::Right;

    /// The share of the image that shows; kept within 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Paint(Painter& painter, const PaintArea& area) const override;

private:
    float _fillAmount = 1.0f;
};

}  // namespace Platform
