/*
 * Builds Bullet shapes at world size from a collider's dimensions and the object's scale. Describe
 * of each collider calls the matching setter, which replaces the shape in the variant and points
 * _current at the new one. The scale must therefore be set before Describe runs, and Get called
 * again after it.
 */
#include "platform/physics/collision_shape.h"

#include <algorithm>
#include <vector>

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/graphics/mesh.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"

namespace Platform {

// Holds its own copy of the mesh, because Bullet's view keeps raw pointers into the arrays. The
// order of the members matters: view points into the vectors, and tree reads view while it is
// built.
struct CollisionShape::Triangles {
    explicit Triangles(const Mesh& mesh)
        : vertices(mesh.Vertices().begin(), mesh.Vertices().end()),
          indices(mesh.Triangles().begin(), mesh.Triangles().end()),
          view(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
               static_cast<int>(vertices.size()), &vertices[0].x, sizeof(Vec3)),
          tree(&view, /*useQuantizedAabbCompression=*/true) {}

    std::vector<Vec3> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray view;
    btBvhTriangleMeshShape tree;
};

CollisionShape::CollisionShape() = default;
CollisionShape::~CollisionShape() = default;

void CollisionShape::SetBox(Vec3 size) {
    // Bullet wants half extents: size 2 at scale -3 gives 3.
    _current = &_storage.emplace<btBoxShape>(ToBullet(glm::abs(size * scale) * 0.5f));
}

void CollisionShape::SetSphere(float radius) {
    const Vec3 factors = glm::abs(scale);
    // A sphere cannot stretch, so the largest factor wins: radius 0.5 at scale (1, 2, 3) gives
    // 1.5.
    _current = &_storage.emplace<btSphereShape>(radius * std::max({factors.x, factors.y, factors.z}));
}

void CollisionShape::SetCapsule(float radius, float height) {
    const Vec3 factors = glm::abs(scale);
    const float worldRadius = radius * std::max(factors.x, factors.z);
    // Bullet's capsule height leaves out the caps: radius 0.5 and height 2 give 1. A height below
    // the diameter gives 0, which is a sphere.
    const float betweenCaps = std::max(height * factors.y - 2.0f * worldRadius, 0.0f);
    _current = &_storage.emplace<btCapsuleShape>(worldRadius, betweenCaps);
}

void CollisionShape::SetMesh(const Mesh& mesh) {
    if (mesh.Triangles().empty()) return;
    // The tree is built unscaled and kept, so a change of scale only replaces the light wrapper
    // around it.
    if (!_triangles) _triangles = std::make_unique<Triangles>(mesh);
    _current = &_storage.emplace<btScaledBvhTriangleMeshShape>(&_triangles->tree, ToBullet(scale));
}

void BoxCollider::Describe(CollisionShape& shape) const {
    shape.SetBox(size);
}

void SphereCollider::Describe(CollisionShape& shape) const {
    shape.SetSphere(radius);
}

void CapsuleCollider::Describe(CollisionShape& shape) const {
    shape.SetCapsule(radius, height);
}

void MeshCollider::Describe(CollisionShape& shape) const {
    if (!mesh) ThrowMissingObject();
    shape.SetMesh(*mesh);
}

}  // namespace Platform
