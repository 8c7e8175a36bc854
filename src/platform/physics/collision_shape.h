#pragma once

#include <memory>
#include <variant>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/math/math.h"

namespace Platform {

class Mesh;

/// A collider's shape in Bullet, at its size in the world. It is rebuilt in place, so an object that is
/// being scaled allocates nothing.
class CollisionShape {
public:
    CollisionShape();
    ~CollisionShape();

    Vec3 scale{0.0f};  ///< Of the object; applied by the calls below.

    void SetBox(Vec3 size);
    void SetSphere(float radius);
    void SetCapsule(float radius, float height);
    /// Only the first call reads the mesh.
    void SetMesh(const Mesh& mesh);

    /// Null until it has been set.
    btCollisionShape* Get() const { return _current; }

private:
    struct Triangles;

    std::unique_ptr<Triangles> _triangles;
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, btScaledBvhTriangleMeshShape>
        _storage;
    btCollisionShape* _current = nullptr;
};

}  // namespace Platform
