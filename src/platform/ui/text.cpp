/*
 * Draws its text in its style within the area given.
 */
#include "platform/ui/text.h"

namespace Platform {

void Text::Paint(Painter& painter, const PaintArea& area) const {
    painter.DrawText(area, _text, style);
}

}  // namespace Platform
