/*
 * Hands its texture to the painter in the plain look, area unchanged.
 */
#include "platform/ui/raw_image.h"

namespace Platform {

void RawImage::Paint(Painter& painter, const PaintArea& area) const {
    if (texture) painter.DrawTexture(area, *texture, SpriteLook::Plain);
}

}  // namespace Platform
