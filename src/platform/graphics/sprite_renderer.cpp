/*
 * Gives each sprite a blended material of its own and lists the enabled renderers in a roster.
 */
#include "platform/graphics/sprite_renderer.h"

#include "platform/core/roster.h"

namespace Platform {

SpriteRenderer::SpriteRenderer() {
    SetMaterial(std::make_shared<Material>(Shader::Decal));
}

Color SpriteRenderer::Tint() const {
    // The property block wins over the material; `at` throws if the materials were emptied.
    return GetPropertyBlock().GetColor(ShaderProperty::BaseColor, SharedMaterials().at(0)->MainColor());
}

void SpriteRenderer::OnEnable() {
    Services::Get<Roster<SpriteRenderer>>().Add(*this);
}

void SpriteRenderer::OnDisable() {
    Services::Get<Roster<SpriteRenderer>>().Remove(*this);
}

}  // namespace Platform
