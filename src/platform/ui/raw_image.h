#pragma once

#include "platform/graphics/texture.h"
#include "platform/ui/graphic.h"

namespace Platform {

/// Shows a whole texture, and nothing while it has none.
class RawImage : public Graphic {
public:
    Ref<Texture> texture;

    void Paint(Painter& painter, const PaintArea& area) const override;
};

}  // namespace Platform
