#include "content/containers/inflate.h"

#include <cmath>

namespace Content {
namespace {

/// How far inside the outline the cushion reaches its full height.
constexpr float Shoulder = 24.0f;
constexpr float Fullness = InflatedHeight * InflatedHeight / (Shoulder * Shoulder);

/// The square of the height at a depth inside the outline; it runs on smoothly through 0.
float SquaredHeight(float depth) {
    depth = std::min(depth, Shoulder);
    return Fullness * depth * (2.0f * Shoulder - depth);
}

/// One step of Newton's method towards the cushion. A point in the middle plane stays in it.
Vec3 TowardsSurface(const DistanceField& field, Vec3 point, float longestStep) {
    const float depth = field.At(Vec2(point));
    const float slope = 2.0f * Fullness * std::max(Shoulder - depth, 0.0f);
    const Vec3 outwards{field.Gradient(Vec2(point)) * -slope, 2.0f * point.z};
    const float steepness = glm::length(outwards) + 0.001f;
    const float away = (point.z * point.z - SquaredHeight(depth)) / steepness;
    return point - outwards / steepness * std::clamp(away, -longestStep, longestStep);
}

/// The upper half, cut from a lattice of triangles. The vertices of its rim are those with a z of 0.
MeshData CutFromLattice(const DistanceField& field, float spacing) {
    const Vec2 pitch{spacing, spacing * 0.866f};
    const Vec2i count = Vec2i(56.0f / pitch) * 2 + 1;
    const auto pointOf = [&](Vec2i node) {
        return 50.0f + (Vec2(node - count / 2) + Vec2(node.y % 2 ? 0.5f : 0.0f, 0.0f)) * pitch;
    };
    const auto isInner = [&](Vec2i node) { return field.At(pointOf(node)) > -0.3f * spacing; };

    MeshData half;
    std::vector<int> vertexOf(count.x * count.y, -1);
    const auto addTriangle = [&](std::array<Vec2i, 3> nodes) {
        if (std::ranges::none_of(nodes, isInner)) return;
        for (const Vec2i& node : nodes) {
            int& vertex = vertexOf[node.y * count.x + node.x];
            if (vertex < 0) {
                vertex = static_cast<int>(half.vertices.size());
                const float height = std::sqrt(SquaredHeight(std::max(field.At(pointOf(node)), 0.3f)));
                half.vertices.emplace_back(pointOf(node), isInner(node) ? height : 0.0f);
            }
            half.triangles.push_back(vertex);
        }
    };
    for (int y = 0; y + 1 < count.y; ++y) {
        const int odd = y % 2;
        for (int x = 0; x + 1 < count.x; ++x) {
            addTriangle({{{x, y}, {x + 1, y}, {x + odd, y + 1}}});
            addTriangle({{{x + 1 - odd, y}, {x + 1, y + 1}, {x, y + 1}}});
        }
    }
    return half;
}

/// Evens the vertices out over the surface; those of the rim slide along the outline.
void Relax(MeshData& half, const DistanceField& field, float spacing) {
    constexpr int Rounds = 10;
    std::vector<Vec3>& vertices = half.vertices;
    for (int round = 0; round < Rounds; ++round) {
        std::vector<Vec4> neighbours(vertices.size());  // Their sum, and in w their number.
        for (std::size_t corner = 0; corner < half.triangles.size(); ++corner) {
            const std::uint32_t a = half.triangles[corner];
            const std::uint32_t b = half.triangles[corner - corner % 3 + (corner + 1) % 3];
            if (vertices[a].z != 0.0f || vertices[b].z == 0.0f) neighbours[a] += Vec4(vertices[b], 1.0f);
            if (vertices[b].z != 0.0f || vertices[a].z == 0.0f) neighbours[b] += Vec4(vertices[a], 1.0f);
        }
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const bool isOnRim = vertices[i].z == 0.0f;
            Vec3 moved = Vec3(neighbours[i] + Vec4(vertices[i], 1.0f)) / (neighbours[i].w + 1.0f);
            for (int step = 0; step < (isOnRim ? 3 : 1); ++step)
                moved = TowardsSurface(field, moved, spacing);
            vertices[i] = {Vec2(moved), isOnRim ? 0.0f : std::max(moved.z, 0.1f)};
        }
    }
}

void AddLowerHalf(MeshData& mesh) {
    std::vector<std::uint32_t> mirrorOf(mesh.vertices.size());
    for (std::uint32_t i = 0; i < mirrorOf.size(); ++i) {
        const Vec3 upper = mesh.vertices[i];
        mirrorOf[i] = upper.z == 0.0f ? i : static_cast<std::uint32_t>(mesh.vertices.size());
        if (upper.z != 0.0f) mesh.vertices.emplace_back(upper.x, upper.y, -upper.z);
    }
    for (std::size_t corner = mesh.triangles.size(); corner-- > 0;) {
        mesh.triangles.push_back(mirrorOf[mesh.triangles[corner]]);
    }
}

}  // namespace

MeshData Inflate(const DistanceField& field, float spacing) {
    MeshData mesh = CutFromLattice(field, spacing);
    Relax(mesh, field, spacing);
    AddLowerHalf(mesh);
    return mesh;
}

}  // namespace Content
