/*
 * Keeps one Bullet collision object in step with a collider's transform, shape and body. Refresh
 * works all of these out again, and SetGroup alone adds the object to the world or removes it,
 * group 0 meaning absent. The destructor goes through SetGroup as well, so that Bullet is not left
 * with a pointer to a dead proxy.
 */
#include "platform/physics/collider_proxy.h"

#include "platform/physics/bullet_math.h"

namespace Platform {
namespace {

bool HasExtent(Vec3 scale) {
    return glm::all(glm::greaterThan(glm::abs(scale), Vec3(0.0001f)));
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& source, btCollisionWorld& world)
    : collider(source), _transform(source.GetTransform()), _world(world) {
    object.setUserPointer(this);
    // Or it would keep every body that rests on it awake.
    object.forceActivationState(ISLAND_SLEEPING);
}

ColliderProxy::~ColliderProxy() {
    SetGroup(0);
}

void ColliderProxy::Refresh() {
    _version = _transform.Version();
    hasMoved = true;

    _body = collider.Owner().GetInParent<Rigidbody>();
    if (_body && !_body->IsActiveAndEnabled()) _body = nullptr;
    _pieceOf = nullptr;

    _shape.scale = _transform.Scale();
    if (!HasExtent(_shape.scale)) return SetGroup(0);
    Guarded(collider, [this] { collider.Describe(_shape); });
    // Still null means no shape was ever set, so the proxy is not in the world and stays out.
    if (!_shape.Get()) return;

    object.setCollisionShape(_shape.Get());
    object.setWorldTransform(ToBullet(_transform.TransformPoint(collider.center), _transform.Rotation()));

    const bool isSimulated = _body && !_body->isKinematic;
    if (isSimulated && !collider.isTrigger && _shape.Get()->isConvex()) _pieceOf = _body.Get();
    // On a simulated body the collider is Passive, as the body itself takes the contacts; on a
    // kinematic one it is an Obstacle.
    SetGroup(isSimulated || collider.isTrigger ? BulletGroup::Passive : BulletGroup::Obstacle);
    // BulletWorld switches off the refresh of all bounding boxes, so a moved object must update
    // its own.
    _world.updateSingleAabb(&object);
}

void ColliderProxy::SetGroup(int group) {
    if (_group == group) return;
    // Bullet takes the filter bits when an object is added, so a new group means adding it again.
    if (IsInWorld()) _world.removeCollisionObject(&object);
    _group = group;
    if (IsInWorld()) _world.addCollisionObject(&object, group, IsObstacle() ? BulletGroup::Body : 0);
}

}  // namespace Platform
