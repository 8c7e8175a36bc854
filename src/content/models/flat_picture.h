#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/prelude.h"
#include "platform/graphics/mesh.h"

namespace Content {

using Contour = std::vector<Vec2>;
/// The colour at a point. It is asked at a shape's corners, and blended between them.
using Shading = std::function<Color(Vec2)>;

Contour Rectangle(Vec2 low, Vec2 high);
Contour Ellipse(Vec2 center, Vec2 radii, int corners = 16);

/// From one colour at one height to another at another, and the same beyond them.
Shading Gradient(float fromY, Color from, float toY, Color to);

/// Unshaded shapes in layers, merged into one mesh: all of a wall or a floor in a single cheap draw.
class FlatPicture {
public:
    /// The outline may run either way round; all of it must be in sight from its first point.
    FlatPicture& Fill(const Contour& outline, const Shading& shading);
    FlatPicture& Fill(const Contour& outline, Color color);

    /// What is filled from now on covers what was filled before. Within a layer, only shapes of one
    /// colour may overlap.
    FlatPicture& NextLayer();

    /// Shows it upright at that z, facing the camera.
    SceneObject& Hang(SceneObject& parent, std::string name, float z) const;
    /// Shows it lying at that height, with its y along z.
    SceneObject& Lay(SceneObject& parent, std::string name, float height) const;

private:
    SceneObject& Show(SceneObject& parent, std::string name, const Placement& placement) const;

    MeshData _mesh;
    float _depth = 0.0f;
};

}  // namespace Content
