#pragma once

#include "platform/scene/scene_object.h"
#include "platform/ui/painter.h"

namespace Platform {

/// Something that shows in the rectangle of its object's `RectTransform`. It takes no pointer events:
/// that is for a `Selectable`.
class Graphic : public Component {
public:
    Color color = Color::White();  ///< An alpha above 1 shows as opaque.

    /// `area` is the widget's rectangle, tinted with `color`.
    virtual void Paint(Painter& painter, const PaintArea& area) const = 0;
};

/// Paints the active widgets at and below `root`, in hierarchy order. `adjust` is applied on top of
/// their world transforms.
void PaintWidgets(Painter& painter, SceneObject& root, const Mat4& adjust = {});

}  // namespace Platform
