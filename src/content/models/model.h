#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/models/materials.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/shapes.h"
#include "platform/graphics/mesh_renderer.h"

// All that a recipe for something visible needs.
namespace Content {

/// The application's one mesh of that name, generated when first asked for. Use it for whatever is built
/// more than once: besides the time saved, objects that share a mesh are drawn together.
std::shared_ptr<Mesh> SharedMesh(std::string_view name, const std::function<MeshData()>& generate);

/// Gives the object itself a mesh filter and a renderer.
MeshRenderer& ShowMesh(SceneObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

/// A new child that shows the mesh.
SceneObject& AddModel(SceneObject& parent, std::string name, std::shared_ptr<Mesh> mesh,
                      std::shared_ptr<Material> material, const Placement& placement = {});

/// The same for a shape that is used once, in plastic.
SceneObject& AddModel(SceneObject& parent, std::string name, MeshData shape, Color color = Palette::White,
                      const Placement& placement = {});

/// A soft shadow, to be put just above the ground; `radii` are along x and z, out to where it vanishes.
SceneObject& AddBlobShadow(SceneObject& parent, Vec3 position, Vec2 radii, Color color);

}  // namespace Content
