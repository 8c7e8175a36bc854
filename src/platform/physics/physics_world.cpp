/*
 * Mirrors colliders and bodies in Bullet, steps it, and turns its answers into hits and contacts.
 * A step brings stale colliders up to date, loads the bodies that are not kinematic, simulates if
 * one is awake, then confirms collisions and trigger overlaps before the contact list notifies.
 * Changes between steps mark colliders stale or drop a simulated body, and the rebuilding waits
 * for the next refresh or load. `_hasGroundChanged` carries the need to wake sleeping bodies over
 * to the next `LoadBodies`.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/physics/bullet_math.h"
#include "platform/time/clock.h"

namespace Platform {
namespace {

const btCollisionObject& ObjectOf(const btBroadphaseProxy& handle) {
    return *static_cast<const btCollisionObject*>(handle.m_clientObject);
}

ContactList::Side SideOf(const ColliderProxy& proxy) {
    return {proxy.collider, proxy.Body()};
}

struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;

    bool needsCollision(btBroadphaseProxy* handle) const override {
        // The compound object of a simulated body has no proxy and is passed over, so a hit leads
        // back to a single collider.
        const ColliderProxy* proxy = ColliderProxy::Of(ObjectOf(*handle));
        return proxy && (Layers::Mask(proxy->collider.Owner().layer) & layers) != 0;
    }

    LayerMask layers = Layers::All;
};

struct AnyContact : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet may report points that are still apart. The distance is negative where the shapes
        // overlap, so 0 and -0.01 count, and 0.01 does not.
        isFound |= point.getDistance() <= 0.0f;
        return 0.0f;
    }

    bool isFound = false;
};

/// Confirms the trigger overlaps of one collider with those near it.
struct OverlapSearch : btBroadphaseAabbCallback {
    OverlapSearch(ColliderProxy& subject, btCollisionWorld& world, ContactList& contacts)
        : subject(subject), world(world), contacts(contacts) {}

    bool process(const btBroadphaseProxy* handle) override {
        // The search also finds the subject itself, whose `hasMoved` is already cleared; the
        // comparison of bodies below is what drops it.
        ColliderProxy* other = ColliderProxy::Of(ObjectOf(*handle));
        // One that has moved too is yet to make its own search. Equal bodies are the same one, or none.
        if (!other || other->hasMoved || other->Body() == subject.Body()) return true;
        if (!other->collider.isTrigger && !subject.collider.isTrigger) return true;

        AnyContact contact;
        world.contactPairTest(&subject.object, &other->object, contact);
        if (contact.isFound) contacts.ConfirmOverlap(SideOf(subject), SideOf(*other));
        return true;
    }

    ColliderProxy& subject;
    btCollisionWorld& world;
    ContactList& contacts;
};

}  // namespace

void PhysicsWorld::Add(Collider& collider) {
    _colliders.push_back(std::make_unique<ColliderProxy>(collider, _bullet.dynamics));
}

void PhysicsWorld::Remove(const Collider& collider) {
    const auto found =
        std::ranges::find(_colliders, &collider, [](const auto& proxy) { return &proxy->collider; });
    // The simulated body goes before the proxy, because its pieces and its compound shape still
    // point to it. The collider must be one that was added.
    Dissolve((*found)->PieceOf());
    _hasGroundChanged |= (*found)->IsObstacle();
    _colliders.erase(found);
}

void PhysicsWorld::Add(Rigidbody& body) {
    _bodies.push_back({&body, body.isKinematic});
    MarkCollidersStale();
}

void PhysicsWorld::Remove(const Rigidbody& body) {
    Dissolve(&body);
    std::erase_if(_bodies, [&](const BodyEntry& entry) { return entry.source == &body; });
    MarkCollidersStale();
}

std::optional<RaycastHit> PhysicsWorld::Cast(Vec3 from, Vec3 to, LayerMask layers) {
    if (from == to) return std::nullopt;
    // Catches up with moves made since the last step. What this finds out about the ground is kept
    // for the next step.
    RefreshColliders();
    NearestHit hit(ToBullet(from), ToBullet(to));
    hit.layers = layers;
    _bullet.dynamics.rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
    if (!hit.hasHit()) return std::nullopt;
    return RaycastHit{ColliderProxy::Of(*hit.m_collisionObject)->collider, FromBullet(hit.m_hitPointWorld),
                      Normalized(FromBullet(hit.m_hitNormalWorld))};
}

void PhysicsWorld::Step() {
    for (BodyEntry& entry : _bodies) {
        if (std::exchange(entry.wasKinematic, entry.source->isKinematic) == entry.source->isKinematic)
            continue;
        Dissolve(entry.source);
        MarkCollidersStale();
    }
    RefreshColliders();
    // With every body asleep Bullet is not stepped, and the manifolds it still holds go on
    // confirming their collisions.
    if (LoadBodies()) Simulate();
    FindCollisions();
    FindOverlaps();
    _contacts.Notify();
}

void PhysicsWorld::RefreshColliders() {
    for (const auto& proxy : _colliders) {
        if (!proxy->IsStale()) continue;
        // Both are read before `Refresh`, which may change them: an obstacle wakes sleepers by
        // leaving as well as by arriving.
        const Rigidbody* wasPieceOf = proxy->PieceOf();
        const bool wasObstacle = proxy->IsObstacle();
        proxy->Refresh();
        _hasGroundChanged |= wasObstacle || proxy->IsObstacle();
        if (proxy->PieceOf() == wasPieceOf) continue;
        // One body has lost a piece and the other has gained it. Either may be null, and the old
        // one may already be removed, so `Dissolve` only compares the pointer.
        Dissolve(wasPieceOf);
        Dissolve(proxy->PieceOf());
    }
}

void PhysicsWorld::MarkCollidersStale() {
    for (const auto& proxy : _colliders) proxy->MarkStale();
}

void PhysicsWorld::Dissolve(const Rigidbody* body) {
    const auto entry = std::ranges::find(_bodies, body, &BodyEntry::source);
    if (entry == _bodies.end() || !entry->simulated) return;
    entry->simulated.reset();
    _hasGroundChanged = true;
}

bool PhysicsWorld::LoadBodies() {
    const bool wakeAll = std::exchange(_hasGroundChanged, false);
    bool isAnyAwake = false;
    for (BodyEntry& entry : _bodies) {
        if (entry.source->isKinematic) continue;
        if (!entry.simulated) {
            // The order found here becomes the order of the shape's children, by which contacts
            // name a piece.
            std::vector<ColliderProxy*> pieces;
            for (const auto& proxy : _colliders) {
                if (proxy->PieceOf() == entry.source) pieces.push_back(proxy.get());
            }
            entry.simulated =
                std::make_unique<SimulatedBody>(*entry.source, std::move(pieces), _bullet.dynamics);
        }
        entry.simulated->Load();
        if (wakeAll) entry.simulated->Wake();
        isAnyAwake |= entry.simulated->IsAwake();
    }
    return isAnyAwake;
}

void PhysicsWorld::Simulate() {
    // With 0 substeps Bullet advances by the whole time given in a single step and carries no
    // remainder over.
    _bullet.dynamics.stepSimulation(Clock::PhysicsStep, /*maxSubSteps=*/0);
    for (const BodyEntry& entry : _bodies) {
        if (entry.simulated) entry.simulated->Store();
    }
    // Storing has moved the colliders, and `FindOverlaps` needs them where they are now.
    RefreshColliders();
}

void PhysicsWorld::FindCollisions() {
    _contacts.DoubtCollisions();
    for (int i = 0; i < _bullet.dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_bullet.dispatcher.getManifoldByIndexInternal(i);
        // A pair whose bounds meet can have a manifold without touching.
        if (manifold.getNumContacts() == 0) continue;

        std::array<ContactPoint, MANIFOLD_CACHE_SIZE> points;
        std::size_t count = 0;
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            const btManifoldPoint& point = manifold.getContactPoint(k);
            points[count++] = {FromBullet(point.getPositionWorldOnB())};
        }
        const btManifoldPoint& first = manifold.getContactPoint(0);
        _contacts.ConfirmCollision(SideOf(SimulatedBody::ColliderAt(*manifold.getBody0(), first.m_index0)),
                                   SideOf(SimulatedBody::ColliderAt(*manifold.getBody1(), first.m_index1)),
                                   {points.data(), count});
    }
}

void PhysicsWorld::FindOverlaps() {
    for (const auto& proxy : _colliders) {
        // Pairs in which neither side has moved keep their state without a new test.
        if (proxy->hasMoved) _contacts.DoubtOverlapsOf(proxy->collider);
    }
    for (const auto& proxy : _colliders) {
        // The flag is cleared before the search, so of two that moved, the first skips the second
        // and the second finds the first: one test for the pair. A collider outside the world has
        // no broadphase handle and makes no search.
        if (!std::exchange(proxy->hasMoved, false) || !proxy->IsInWorld()) continue;
        OverlapSearch search(*proxy, _bullet.dynamics, _contacts);
        const btBroadphaseProxy& bounds = *proxy->object.getBroadphaseHandle();
        _bullet.broadphase.aabbTest(bounds.m_aabbMin, bounds.m_aabbMax, search);
    }
}

}  // namespace Platform
