#pragma once

#include <cstdint>
#include <optional>

#include "platform/physics/bullet_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision_shape.h"
#include "platform/physics/rigidbody.h"

namespace Platform {

/// Stands for an enabled collider in Bullet's world.
class ColliderProxy {
public:
    ColliderProxy(Collider& source, btCollisionWorld& world);
    ~ColliderProxy();

    /// The proxy behind one of Bullet's objects; null for a simulated body.
    static ColliderProxy* Of(const btCollisionObject& object) {
        return static_cast<ColliderProxy*>(object.getUserPointer());
    }

    /// Whether the collider may have moved, or changed its size or its body, since the last `Refresh`.
    bool IsStale() const { return _version != _transform.Version(); }
    void MarkStale() { _version.reset(); }
    void Refresh();

    /// False for a collider that has no extent.
    bool IsInWorld() const { return _group != 0; }
    bool IsObstacle() const { return _group == BulletGroup::Obstacle; }
    Ref<Rigidbody> Body() const { return _body; }
    /// The simulated body whose solid shape this is a piece of, or null.
    const Rigidbody* PieceOf() const { return _pieceOf; }

    Collider& collider;
    btCollisionObject object;
    bool hasMoved = false;  ///< Refreshed since its overlaps were last looked for.

private:
    void SetGroup(int group);

    const Transform& _transform;
    btCollisionWorld& _world;
    CollisionShape _shape;
    Ref<Rigidbody> _body;
    const Rigidbody* _pieceOf = nullptr;
    std::optional<std::uint32_t> _version;
    int _group = 0;
};

}  // namespace Platform
