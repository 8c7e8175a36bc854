/*
 * Collects flat shapes as coloured triangles in one mesh, then shows that mesh as a child of some
 * object. Each Fill appends a fan of triangles at the current depth, and NextLayer brings later
 * fills nearer the viewer. Triangles are stored backwards while painting, because Show reverses
 * the whole list. Show works on a copy, so a picture can be filled further and shown again.
 */
#include "content/models/flat_picture.h"

#include <utility>

#include "content/models/model.h"

namespace Content {

Contour Rectangle(Vec2 low, Vec2 high) {
    return {low, {low.x, high.y}, high, {high.x, low.y}};
}

Contour Ellipse(Vec2 center, Vec2 radii, int corners) {
    Contour outline = Arc({}, 1.0f, 0.0f, 360.0f, corners);
    // An arc of 360 degrees ends where it began, so the repeated point is dropped.
    outline.pop_back();
    for (Vec2& point : outline) point = center + point * radii;
    return outline;
}

Shading Gradient(float fromY, Color from, float toY, Color to) {
    return [=](Vec2 point) { return Lerp(from, to, InverseLerp(fromY, toY, point.y)); };
}

// Fans out from the first point. The sign of the cross product tells which way each triangle runs,
// and two indices are swapped to suit. For a clockwise square, i = 1 stores 2, 1, 0, which Show
// turns into 0, 1, 2. An outline of fewer than three points adds no triangles.
FlatPicture& FlatPicture::Fill(const Contour& outline, const Shading& shading) {
    const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
    for (const Vec2& point : outline) {
        _mesh.vertices.emplace_back(point, _depth);
        _mesh.colors.push_back(Color32::From(shading(point)));
    }
    for (std::uint32_t i = 1; i + 1 < outline.size(); ++i) {
        const Vec2 a = outline[i] - outline[0];
        const Vec2 b = outline[i + 1] - outline[0];
        const std::uint32_t isClockwise = a.x * b.y < a.y * b.x;
        // Back to front, like the whole list until it is shown.
        _mesh.triangles.insert(_mesh.triangles.end(),
                               {first + i + isClockwise, first + i + 1 - isClockwise, first});
    }
    return *this;
}

FlatPicture& FlatPicture::Fill(const Contour& outline, Color color) {
    return Fill(outline, [color](Vec2) { return color; });
}

FlatPicture& FlatPicture::NextLayer() {
    // The viewer looks along positive z, so less is nearer. Laid flat, the same step points up.
    _depth -= 0.001f;
    return *this;
}

SceneObject& FlatPicture::Hang(SceneObject& parent, std::string name, float z) const {
    return Show(parent, std::move(name), {.position = {0.0f, 0.0f, z}});
}

SceneObject& FlatPicture::Lay(SceneObject& parent, std::string name, float height) const {
    return Show(parent, std::move(name), {.position = {0.0f, height, 0.0f}, .rotation = {90.0f, 0.0f, 0.0f}});
}

SceneObject& FlatPicture::Show(SceneObject& parent, std::string name, const Placement& placement) const {
    // The top layer is drawn first, so that what it hides is never coloured in.
    MeshData frontFirst = _mesh;
    // Reversing single indices also flips each triangle's winding, which Fill has allowed for.
    std::ranges::reverse(frontFirst.triangles);
    return AddModel(parent, std::move(name), std::make_shared<Mesh>(std::move(frontFirst)), FlatMaterial(),
                    placement);
}

}  // namespace Content
