#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/ref.h"
#include "platform/graphics/bounds.h"
#include "platform/math/color.h"

namespace Platform {

/// What a mesh is made from. Each list after `vertices` is as long as it, or empty.
struct MeshData {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;    ///< Worked out from the triangles when empty.
    std::vector<Vec2> uvs;        ///< Zero when empty.
    std::vector<Color32> colors;  ///< Multiply the material's colour; white when empty.
    /// Three indices each. The front of (a, b, c) faces along cross(b - a, c - a): clockwise on screen.
    std::vector<std::uint32_t> triangles;
};

/// Triangles whose vertices can move. Shared among renderers through `std::shared_ptr`.
class Mesh final : public Object {
public:
    /// Throws when the lists do not fit one another.
    explicit Mesh(MeshData data);

    std::string_view Name() const override { return "Mesh"; }

    std::span<const Vec3> Vertices() const { return _data.vertices; }
    std::span<const Vec3> Normals() const { return _data.normals; }
    std::span<const Vec2> Uvs() const { return _data.uvs; }
    std::span<const Color32> Colors() const { return _data.colors; }
    std::span<const std::uint32_t> Triangles() const { return _data.triangles; }
    /// Along growing u, with the handedness in w. Empty until first recalculated.
    std::span<const Vec4> Tangents() const { return _tangents; }
    const Bounds& LocalBounds() const { return _bounds; }

    /// Moves the vertices, and recalculates nothing. Throws if their number differs.
    void SetVertices(std::span<const Vec3> vertices);

    // None of these allocates, but for the first `RecalculateTangents`.
    void RecalculateBounds();
    /// Smooth across triangles that share a vertex; a seam of doubled vertices becomes a crease.
    void RecalculateNormals();
    void RecalculateTangents();

    /// Changes whenever the vertices or normals do.
    std::uint32_t Version() const { return _version; }

private:
    MeshData _data;
    std::vector<Vec4> _tangents;
    Bounds _bounds;
    std::uint32_t _version = 0;
};

}  // namespace Platform
