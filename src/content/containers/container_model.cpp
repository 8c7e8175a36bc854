/*
 * Builds a container's objects from its shape: one model per chamber, each with a collider and a
 * fluid, and one shadow for the whole. Meshes are made in the drawing's units and then scaled
 * about the drawing's centre at (50, 50). The fluid's outline test goes the other way, from local
 * points back to the drawing, so both conversions must stay exact inverses.
 */
#include "content/containers/container_model.h"

#include <fmt/format.h>

#include "content/containers/inflate.h"
#include "content/models/model.h"
#include "game/liquid_area/liquid_container.h"
#include "platform/fluid/fluid_container.h"
#include "platform/fluid/fluid_solver.h"
#include "platform/fluid/paint_surface.h"
#include "platform/physics/mesh_collider.h"

namespace Content {
namespace {

using Game::Scripts::Mixora::LiquidArea::LiquidObjectItems::LiquidContainer;

/// World units to one of the drawing's.
constexpr float Scale = 0.039f;
// The drawing's 100 units come to 3.9 world units. Paint coordinates and the fluid both take this
// size, so they have to change together.
constexpr float Size = 100.0f * Scale;
constexpr float VertexSpacing = 2.5f;  ///< In the drawing. Gives the larger shapes about 2,000 vertices.

Vec2 ToLocal(Vec2 drawn) {
    return (drawn - 50.0f) * Scale;
}

Vec2 ToDrawing(Vec2 local) {
    return local / Scale + 50.0f;
}

/// The least move of the container that puts `ContainerMouth` well inside it.
Vec2 ShiftUnderMouth(const ContainerShape& shape) {
    constexpr float WellInside = 6.0f;
    Vec2 point = ToDrawing(ContainerMouth);
    // Climbs towards deeper ground by about half a unit a step, which limits the search to some 20
    // units. A mouth that is already 6 deep moves nothing.
    for (int step = 0; step < 40 && shape.DepthAt(point) < WellInside; ++step) {
        point += shape.ChamberAt(point).Gradient(point) * 0.5f;
    }
    // The chosen point lands on the mouth when the whole container moves by this difference.
    return ContainerMouth - ToLocal(point);
}

MeshData ChamberMesh(const DistanceField& field) {
    MeshData mesh = Inflate(field, VertexSpacing);
    for (Vec3& vertex : mesh.vertices) {
        // The depth has to be read before the vertex is overwritten, because the field expects the
        // drawing's units.
        const float depth = field.At(Vec2(vertex)) * Scale;
        vertex = {ToLocal(Vec2(vertex)), vertex.z * Scale};
        mesh.uvs.push_back(PaintUv(Vec2(vertex), Size));
        mesh.colors.push_back(Color32::From({depth}));
    }
    return mesh;
}

/// The outline, blurred, lying on the table below the container.
MeshData ShadowMesh(const ContainerShape& shape) {
    constexpr std::uint32_t Side = 21;
    constexpr float Ground = 0.0f;
    const Quat lean = Euler(ContainerPlane.rotation);
    const Vec3 down = glm::inverse(lean) * Axis::Down;

    MeshData mesh;
    for (std::uint32_t i = 0; i < Side * Side; ++i) {
        // The 21 samples a side are 6 units apart and run from -10 to 110, which leaves room for
        // the blur round the drawing.
        const Vec2 drawn = Vec2(i % Side, i / Side) * 6.0f - 10.0f;
        const Vec3 above{ToLocal(drawn) * Vec2(1.0f, 0.9f) + Vec2(0.12f, -0.1f), 0.0f};
        // Slides the point along the world's down, expressed in the leaning plane, by its height
        // over the ground for an object placed at `ContainerPlane`.
        mesh.vertices.push_back(above + down * (ContainerPlane.position.y + (lean * above).y - Ground));
        // The alpha is a half on the outline and reaches 0 at 9 units outside it.
        mesh.colors.push_back(
            Color32::From(Palette::White.WithAlpha(glm::smoothstep(-9.0f, 9.0f, shape.DepthAt(drawn)))));
        // The first row and column have no neighbours to form a square with.
        if (i % Side == 0 || i < Side) continue;
        const std::uint32_t up = i - Side;
        // Squares with four transparent corners get no triangles, though their vertices stay.
        if (mesh.colors[i].a + mesh.colors[i - 1].a + mesh.colors[up].a + mesh.colors[up - 1].a == 0)
            continue;
        mesh.triangles.insert(mesh.triangles.end(), {up - 1, up, i, up - 1, i, i - 1});
    }
    return mesh;
}

/// Glass and paint are one mesh, so they wobble as one. The probe finds the fluid on the object it hits.
void AddChamber(LiquidContainer& container, const DistanceField& field, const std::shared_ptr<Mesh>& mesh) {
    auto& chamber = AddModel(container.Owner(), "Chamber", mesh, MakeMouldMaterial(Palette::ContainerGlass));
    chamber.layer = ContainerLayer;

    auto& collider = chamber.Add<MeshCollider>();
    collider.mesh = mesh;
    collider.SetEnabled(false);

    auto& fluid = chamber.Add<FluidContainer>();
    fluid.size = Size;
    fluid.surface = InflatedHeight * Scale;
    // The field is held by reference, so the shape must outlive the container.
    fluid.outline = [&field](Vec2 local) { return field.At(ToDrawing(local)) > 0.0f; };
    chamber.Add<FluidSolver>().container = fluid;

    container.objectsAddJellyFier.emplace_back(chamber);
    container.containerMeshColliders.emplace_back(collider);
}

}  // namespace

void BuildContainer(SceneObject& root, const ContainerShape& shape) {
    root.transform.SetLocalPosition({ShiftUnderMouth(shape), 0.0f});
    auto& container = root.Add<LiquidContainer>();
    for (std::size_t i = 0; i < shape.chambers.size(); ++i) {
        const DistanceField& field = shape.chambers[i];
        // The chamber's number is part of the key, since chambers of one drawing have different
        // meshes.
        AddChamber(container, field,
                   SharedMesh(fmt::format("{}/{}", shape.Path(), i), [&] { return ChamberMesh(field); }));
    }
    AddModel(root, "Shadow", SharedMesh(shape.Path() + "/Shadow", [&] { return ShadowMesh(shape); }),
             ShadowMaterial(Palette::ContainerShadow));
}

}  // namespace Content
