#pragma once

#include <memory>

#include "framework/prelude.h"
#include "platform/graphics/material.h"

// Each call makes a new material. White suits a mesh that carries its colours in its vertices.
namespace Content {

/// Wet and glossy.
std::shared_ptr<Material> PaintMaterial(Color color = Color::White());
std::shared_ptr<Material> PlasticMaterial(Color color = Color::White());
/// Shaded, with no highlight.
std::shared_ptr<Material> MatteMaterial(Color color = Color::White());
/// Not shaded at all, and several times cheaper to draw: for floors, walls and belts.
std::shared_ptr<Material> FlatMaterial(Color color = Color::White());
/// Flat and blended by alpha: for glints and streaks. Drawn over glass.
std::shared_ptr<Material> DecalMaterial(Color color = Color::White());
/// The same, drawn under everything else that is see-through.
std::shared_ptr<Material> ShadowMaterial(Color color);
std::shared_ptr<Material> GlassMaterial(Color edge, float edgeOpacity = 0.85f, float backOpacity = 0.6f);

/// Gives the material `pairs` pairs of stripes along v, which its panner scrolls.
std::shared_ptr<Material> Striped(std::shared_ptr<Material> material, float pairs, Color stripe);

}  // namespace Content
