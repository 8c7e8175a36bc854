/*
 * Makes the materials that models are drawn with, each finish being a shader with a few properties
 * set. Paint, plastic and matte share the lit shader and differ only in gloss. Decals and shadows
 * share a blended one and differ only in when they are drawn.
 */
#include "content/models/materials.h"

namespace Content {
namespace {

// Gloss runs here from 0 for matte through 0.65 for plastic to 1 for paint.
std::shared_ptr<Material> Glossy(Color color, float gloss) {
    auto material = std::make_shared<Material>(Shader::Lit, color);
    material->SetFloat(ShaderProperty::Gloss, gloss);
    return material;
}

// A lower order is drawn earlier, so shadows at -1 come before decals at 1.
std::shared_ptr<Material> Blended(Color color, int sortingOrder) {
    auto material = std::make_shared<Material>(Shader::Decal, color);
    material->sortingOrder = sortingOrder;
    return material;
}

}  // namespace

std::shared_ptr<Material> PaintMaterial(Color color) {
    return Glossy(color, 1.0f);
}

std::shared_ptr<Material> PlasticMaterial(Color color) {
    return Glossy(color, 0.65f);
}

std::shared_ptr<Material> MatteMaterial(Color color) {
    return Glossy(color, 0.0f);
}

std::shared_ptr<Material> FlatMaterial(Color color) {
    return std::make_shared<Material>(Shader::Unlit, color);
}

std::shared_ptr<Material> DecalMaterial(Color color) {
    return Blended(color, 1);
}

std::shared_ptr<Material> ShadowMaterial(Color color) {
    return Blended(color, -1);
}

std::shared_ptr<Material> GlassMaterial(Color edge, float edgeOpacity, float backOpacity) {
    auto material = std::make_shared<Material>(Shader::Glass, edge);
    material->SetFloat(ShaderProperty::EdgeOpacity, edgeOpacity);
    material->SetFloat(ShaderProperty::BackOpacity, backOpacity);
    return material;
}

// Changes the material it is given and returns the same pointer, so stripes appear on everything
// that already uses it. The pointer must not be null.
std::shared_ptr<Material> Striped(std::shared_ptr<Material> material, float pairs, Color stripe) {
    material->SetFloat(ShaderProperty::Stripes, pairs);
    material->SetColor(ShaderProperty::StripeColor, stripe);
    material->SetFloat(ShaderProperty::Panner, 0.0f);
    return material;
}

}  // namespace Content
