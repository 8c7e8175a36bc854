/*
 * Turns mesh data into visible objects. A mesh is either taken from the resource cache by name or
 * made for one object, then given to a new child through a mesh filter and a renderer. The
 * AddModel overloads and AddBlobShadow all end in ShowMesh.
 */
#include "content/models/model.h"

#include <utility>

#include "platform/assets/resources.h"

namespace Content {
namespace {

struct MeshAsset : Asset {
    std::shared_ptr<Mesh> mesh;
};

}  // namespace

// The name alone identifies the mesh, so a second shape under a used name would never be
// generated. The lambda holds `generate` by reference, which lasts only for this call.
std::shared_ptr<Mesh> SharedMesh(std::string_view name, const std::function<MeshData()>& generate) {
    const auto setUp = [&](MeshAsset& asset) { asset.mesh = std::make_shared<Mesh>(generate()); };
    return Resources::Obtain<MeshAsset>(name, setUp).mesh;
}

MeshRenderer& ShowMesh(SceneObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    object.Add<MeshFilter>().SetSharedMesh(std::move(mesh));
    auto& renderer = object.Add<MeshRenderer>();
    renderer.SetMaterial(std::move(material));
    return renderer;
}

SceneObject& AddModel(SceneObject& parent, std::string name, std::shared_ptr<Mesh> mesh,
                      std::shared_ptr<Material> material, const Placement& placement) {
    auto& model = parent.AddChild(std::move(name), placement);
    ShowMesh(model, std::move(mesh), std::move(material));
    return model;
}

SceneObject& AddModel(SceneObject& parent, std::string name, MeshData shape, Color color,
                      const Placement& placement) {
    return AddModel(parent, std::move(name), std::make_shared<Mesh>(std::move(shape)), PlasticMaterial(color),
                    placement);
}

// All shadows share one disc of radius 1, so the radii serve directly as its scale: {2, 1} covers
// 4 by 2.
SceneObject& AddBlobShadow(SceneObject& parent, Vec3 position, Vec2 radii, Color color) {
    return AddModel(parent, "Shadow", SharedMesh("BlobShadow", [] { return SoftDisc(); }),
                    ShadowMaterial(color), {.position = position, .scale = {radii.x, 1.0f, radii.y}});
}

}  // namespace Content
