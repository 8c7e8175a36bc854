#pragma once

#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "platform/math/math.h"

namespace Platform {

/// Shows a sprite in the world, centred on its object's x-y plane and tinted by its material's main
/// colour. The enabled ones are in the service `Roster<SpriteRenderer>`.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    Ref<Sprite> sprite;
    Vec2 size{1.0f};  ///< In the object's own units.

    Color Tint() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
