#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/service.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/collider_proxy.h"
#include "platform/physics/contact_list.h"
#include "platform/physics/physics.h"
#include "platform/physics/simulated_body.h"

namespace Platform {

/// The engine's side of the physics: mirrors the enabled colliders and bodies in Bullet, and steps it.
/// Bullet is called only for what has moved, and no component is called while Bullet runs.
/// This header and those it pulls in are for this folder alone; game code uses `physics.h`.
class PhysicsWorld : public Service {
public:
    static constexpr FramePhase Phase = FramePhase::Physics;

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Add(Rigidbody& body);
    void Remove(const Rigidbody& body);

    std::optional<RaycastHit> Cast(Vec3 from, Vec3 to, LayerMask layers);

    void Step() override;

private:
    struct BodyEntry {
        Rigidbody* source;
        bool wasKinematic;
        std::unique_ptr<SimulatedBody> simulated;  ///< Made when a step needs it.
    };

    void RefreshColliders();
    void MarkCollidersStale();
    /// Has the next step build this body again from its colliders.
    void Dissolve(const Rigidbody* body);

    /// Returns whether any body is awake.
    bool LoadBodies();
    void Simulate();
    void FindCollisions();
    void FindOverlaps();

    BulletWorld _bullet;
    std::vector<std::unique_ptr<ColliderProxy>> _colliders;
    std::vector<BodyEntry> _bodies;
    ContactList _contacts;
    bool _hasGroundChanged = false;  ///< Something that a sleeping body may rest on has moved or gone.
};

}  // namespace Platform
