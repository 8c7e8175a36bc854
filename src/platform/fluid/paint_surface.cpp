/*
 * Builds the materials and the disc mesh that show liquid paint. The three materials share one
 * shader and differ in the properties set on them. The disc takes its texture coordinates from
 * `PaintUv`, so its rim meets the container's edge in the grid.
 */
#include "platform/fluid/paint_surface.h"

#include <cmath>

#include "platform/fluid/flow_field.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"

namespace Platform {

std::shared_ptr<Material> MakeLiquidMaterial() {
    auto material = MakeStillPaintMaterial(Color::White());
    for (const auto name : {LiquidProperty::Liquid, LiquidProperty::Foam, LiquidProperty::Tint}) {
        material->SetColor(name, Color::White());
    }
    return material;
}

std::shared_ptr<Material> MakeStillPaintMaterial(Color color) {
    return std::make_shared<Material>(Shader::Liquid, color);
}

std::shared_ptr<Material> MakeMouldMaterial(Color edge) {
    auto material = std::make_shared<Material>(Shader::Liquid, edge);
    material->SetFloat(LiquidProperty::IsMould, 1.0f);
    material->sortingOrder = 1;  // Among the see-through surfaces.
    return material;
}

Vec2 PaintUv(Vec2 local, float size) {
    // The grid reaches two cells beyond the container on every side, for its walls.
    constexpr float Used = (FlowField::Side - 4.0f) / FlowField::Side;
    // The centre maps to 0.5, and a point at `size` / 2 to 0.5 + `Used` / 2, which is two cells
    // short of the texture's border.
    return local / size * Used + 0.5f;
}

std::shared_ptr<Mesh> MakePaintDisc(float radius) {
    constexpr std::uint32_t Sides = 48;
    MeshData disc{.vertices = {Axis::Forward}};
    for (std::uint32_t side = 0; side < Sides; ++side) {
        const float angle = 2.0f * Pi * static_cast<float>(side) / Sides;
        disc.vertices.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 1.0f);
        // A fan round vertex 0, the centre. The modulo closes it: side 47 gives (0, 48, 1), where
        // a plain `side + 2` would give 49, past the last vertex.
        disc.triangles.insert(disc.triangles.end(), {0, side + 1, (side + 1) % Sides + 1});
    }
    for (const Vec3& vertex : disc.vertices) disc.uvs.push_back(PaintUv(Vec2(vertex), 2.0f * radius));
    return std::make_shared<Mesh>(std::move(disc));
}

}  // namespace Platform
