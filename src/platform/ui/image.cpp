/*
 * Paints from a copy of the area whose share along the fill direction is the fill amount; the
 * other axis keeps its own.
 */
#include "platform/ui/image.h"

namespace Platform {

void Image::Paint(Painter& painter, const PaintArea& area) const {
    PaintArea filled = area;
    (fillDirection == FillDirection::Right ? filled.shown.x : filled.shown.y) = _fillAmount;
    sprite ? painter.DrawTexture(filled, sprite->texture, look) : painter.DrawShape(filled, shape);
}

}  // namespace Platform
