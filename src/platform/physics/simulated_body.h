#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/collider_proxy.h"

namespace Platform {

/// Stands for a body that is not kinematic in Bullet's world. The component and its transform hold the
/// state between steps, so this is simply made anew when the body gains or loses a collider.
class SimulatedBody {
public:
    SimulatedBody(Rigidbody& source, std::vector<ColliderProxy*> pieces, btDiscreteDynamicsWorld& world);
    ~SimulatedBody();

    /// The collider at one side of a contact: an obstacle, or the piece of a body that Bullet names.
    static const ColliderProxy& ColliderAt(const btCollisionObject& object, int pieceIndex);

    bool IsAwake() const { return _body.isActive(); }
    void Wake() { _body.activate(true); }

    /// Before a step: takes over what the game has changed, and wakes up for it.
    void Load();
    /// After a step.
    void Store();

private:
    /// What the game can change.
    struct State {
        std::uint32_t transformVersion;
        Vec3 velocity;
        Vec3 angularVelocity;
        RigidbodyConstraints constraints;

        bool operator==(const State&) const = default;
    };

    State CurrentState() const;

    Rigidbody& _source;
    std::vector<ColliderProxy*> _pieces;
    btDiscreteDynamicsWorld& _world;
    btCompoundShape _shape{/*enableDynamicAabbTree=*/false};
    btRigidBody _body;
    std::optional<State> _stored;
};

}  // namespace Platform
