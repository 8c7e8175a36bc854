/*
 * Holds a mesh's lists and works out its bounds, normals and tangents from them. The constructor
 * fills empty lists and checks all of them, and the later methods index without checks because the
 * counts and triangles never change. After `SetVertices` the caller recalculates what it needs,
 * normals before tangents, since tangents are built on them.
 */
#include "platform/graphics/mesh.h"

#include <stdexcept>
#include <utility>

namespace Platform {
namespace {

/// Unlike `Normalized`, it copes with the tiny vectors that the areas of small triangles make.
Vec3 UnitOr(Vec3 v, Vec3 fallback) {
    // Vectors shorter than about 1e-15 take the fallback, as dividing by their length would give
    // huge or undefined numbers.
    const float squared = glm::dot(v, v);
    return squared > 1e-30f ? v * (1.0f / std::sqrt(squared)) : fallback;
}

}  // namespace

Mesh::Mesh(MeshData data) : _data(std::move(data)) {
    const std::size_t count = _data.vertices.size();
    const bool needsNormals = _data.normals.empty();
    if (needsNormals) _data.normals.resize(count);
    if (_data.uvs.empty()) _data.uvs.resize(count);
    if (_data.colors.empty()) _data.colors.assign(count, Color32::From(Color::White()));
    // This must come before the calculations below, which use the indices unchecked.
    if (_data.normals.size() != count || _data.uvs.size() != count || _data.colors.size() != count ||
        _data.triangles.size() % 3 != 0 ||
        std::ranges::any_of(_data.triangles, [&](std::uint32_t index) { return index >= count; })) {
        throw std::invalid_argument("The lists of a mesh do not fit its vertices");
    }
    RecalculateBounds();
    if (needsNormals) RecalculateNormals();
}

void Mesh::SetVertices(std::span<const Vec3> vertices) {
    if (vertices.size() != _data.vertices.size()) {
        throw std::invalid_argument("A mesh keeps its number of vertices");
    }
    std::ranges::copy(vertices, _data.vertices.begin());
    ++_version;
}

void Mesh::RecalculateBounds() {
    // There is no first vertex to start from, so the bounds stay as they are.
    if (_data.vertices.empty()) return;
    Vec3 low = _data.vertices.front();
    Vec3 high = low;
    for (const Vec3& vertex : _data.vertices) {
        low = {std::min(low.x, vertex.x), std::min(low.y, vertex.y), std::min(low.z, vertex.z)};
        high = {std::max(high.x, vertex.x), std::max(high.y, vertex.y), std::max(high.z, vertex.z)};
    }
    _bounds = {(low + high) * 0.5f, (high - low) * 0.5f};
}

void Mesh::RecalculateNormals() {
    auto& [vertices, normals, uvs, colors, triangles] = _data;
    std::ranges::fill(normals, Vec3{});
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Its length is twice the triangle's area, so large triangles sway a shared normal more
        // than small ones.
        const Vec3 byArea = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += byArea;
        normals[b] += byArea;
        normals[c] += byArea;
    }
    for (Vec3& normal : normals) normal = UnitOr(normal, Axis::Up);
    ++_version;
}

void Mesh::RecalculateTangents() {
    const auto& [vertices, normals, uvs, colors, triangles] = _data;
    _tangents.assign(vertices.size(), Vec4{});
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        const Vec2 toB = uvs[b] - uvs[a];
        const Vec2 toC = uvs[c] - uvs[a];
        // Negative where the texture is mirrored on the triangle.
        const float side = std::copysign(1.0f, toB.x * toC.y - toB.y * toC.x);
        // Solves for the direction of growing u without dividing by the texture area, so flat
        // texture coordinates do no harm. With `toB` (1, 0) and `toC` (0, 1) it is simply b - a.
        const Vec3 alongU = (vertices[b] - vertices[a]) * toC.y - (vertices[c] - vertices[a]) * toB.y;
        const Vec4 share(alongU * side, side);
        _tangents[a] += share;
        _tangents[b] += share;
        _tangents[c] += share;
    }
    for (std::size_t i = 0; i < _tangents.size(); ++i) {
        const Vec3 sum(_tangents[i]);
        // Taking out the part along the normal leaves the tangent in the surface. Where nothing
        // remains, as when all texture coordinates are zero, it points right.
        _tangents[i] = Vec4(UnitOr(sum - normals[i] * glm::dot(normals[i], sum), Axis::Right),
                            std::copysign(1.0f, _tangents[i].w));
    }
}

}  // namespace Platform
