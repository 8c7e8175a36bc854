#pragma once

#include "platform/assets/asset.h"
#include "platform/graphics/texture.h"

namespace Platform {

/// A picture kept among the `Resources`, for images and sprite renderers.
class Sprite : public Asset {
public:
    Texture texture;
};

}  // namespace Platform
