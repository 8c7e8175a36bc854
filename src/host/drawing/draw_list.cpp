/*
 * Turns the visible mesh renderers into ordered batches for drawing. Gather culls each renderer
 * against the view and passes its materials to Add, which records one surface per material and a
 * second for the far side of glass that shows it. Sort then orders the surfaces, cuts them into
 * runs of equal style and puts the opaque runs nearest first.
 */
#include "host/drawing/draw_list.h"

#include <tuple>

#include "platform/core/roster.h"
#include "platform/scene/transform.h"

namespace Host {
namespace {

using namespace Platform;

// Liquid is split by sorting order alone, whatever its alpha. A lit or unlit material of alpha 1
// is opaque even if its order is negative; at alpha 0.5, an order of -1 gives Underlay and 0 gives
// Blended.
Pass PassOf(const Material& material, float alpha) {
    if (material.shader == Shader::Liquid)
        return material.sortingOrder == 0 ? Pass::Liquid : Pass::BlendedLiquid;
    const bool canBeSolid = material.shader == Shader::Lit || material.shader == Shader::Unlit;
    if (canBeSolid && alpha >= 1.0f) return Pass::Opaque;
    return material.sortingOrder < 0 ? Pass::Underlay : Pass::Blended;
}

bool IsDrawnBefore(const Surface& a, const Surface& b) {
    if (a.style.pass != b.style.pass) return a.style.pass < b.style.pass;
    // The far sides of glass are all white, so they too can go in any order.
    if (a.style.pass == Pass::Opaque || a.style.pass == Pass::FarGlass) {
        // Style comes first so that equal surfaces lie together and share a batch; within a style
        // the nearest leads.
        return std::tie(a.style, a.depth) < std::tie(b.style, b.depth);
    }
    // The depths are swapped to draw from far to near, as blending needs: at equal order, depth 9
    // goes before 4.
    return std::tie(a.material->sortingOrder, b.depth) < std::tie(b.material->sortingOrder, a.depth);
}

}  // namespace

void DrawList::Gather(const View& view) {
    _surfaces.clear();
    const Frustum frustum(view.viewProjection);
    Services::Get<Roster<MeshRenderer>>().ForEach([&](const MeshRenderer& renderer) {
        const Mesh* mesh = renderer.DrawnMesh();
        if (!mesh) return;
        const Bounds bounds = mesh->LocalBounds().Transformed(renderer.GetTransform().LocalToWorld());
        if (!frustum.Touches(bounds)) return;
        // Under a perspective projection, w is the distance in front of the camera.
        const float depth = (view.viewProjection * Vec4(bounds.center, 1.0f)).w;
        for (const auto& material : renderer.SharedMaterials()) {
            Add(renderer, *material, depth, glm::length(bounds.extents));
        }
    });
    Sort();
}

void DrawList::Add(const MeshRenderer& renderer, const Material& material, float depth, float reach) {
    const PropertyBlock& block = renderer.GetPropertyBlock();
    const auto colorOf = [&](std::string_view name) { return block.GetColor(name, material.GetColor(name)); };
    const auto numberOf = [&](std::string_view name) {
        return block.GetFloat(name, material.GetFloat(name));
    };

    const Color color = colorOf(ShaderProperty::BaseColor);
    const Pass pass = PassOf(material, color.a);
    const Color stripe = colorOf(ShaderProperty::StripeColor);
    // glm stores columns, so the transpose yields rows; the fourth, 0 0 0 1 for an affine
    // transform, is left out.
    const Mat4 rows = glm::transpose(renderer.GetTransform().LocalToWorld());
    Surface surface{
        .style = {pass,
                  material.shader,
                  renderer.DrawnMesh(),
                  numberOf(ShaderProperty::Gloss),
                  numberOf(ShaderProperty::EdgeOpacity),
                  numberOf(ShaderProperty::Stripes),
                  {stripe.r, stripe.g, stripe.b, stripe.a}},
        .instance = {{rows[0], rows[1], rows[2]}, color, numberOf(ShaderProperty::Panner)},
        .renderer = &renderer,
        .material = &material,
        // A solid thing counts from its far end, which puts floors and walls after what stands on them.
        .depth = pass == Pass::Opaque ? depth + reach : depth,
    };
    _surfaces.push_back(surface);

    surface.style.pass = Pass::FarGlass;
    surface.style.glassOpacity = numberOf(ShaderProperty::BackOpacity);
    if (material.shader == Shader::Glass && surface.style.glassOpacity > 0.0f) _surfaces.push_back(surface);
}

void DrawList::Sort() {
    std::ranges::sort(_surfaces, IsDrawnBefore);

    _batches.clear();
    for (auto first = _surfaces.begin(); first != _surfaces.end();) {
        // The pass is part of the style, so no batch spans two passes. Styles A A B A give three
        // batches.
        const auto differs = [&](const Surface& surface) { return surface.style != first->style; };
        const auto end = std::find_if(first + 1, _surfaces.end(), differs);
        _batches.emplace_back(first, end);
        first = end;
    }
    const auto isOpaque = [](Batch batch) { return batch.front().style.pass == Pass::Opaque; };
    // The search needs the opaque batches in front, so Opaque must be the lowest pass. The first
    // surface of such a batch is its nearest, by the sort above.
    std::ranges::sort(_batches.begin(), std::ranges::partition_point(_batches, isOpaque), {},
                      [](Batch batch) { return batch.front().depth; });
}

}  // namespace Host
