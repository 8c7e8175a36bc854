/*
 * Carries one body through a Bullet step: the constructor joins its colliders in a compound shape,
 * `Load` copies in what the game has changed, and `Store` copies the result back. `_stored`
 * records the component's state after either copy, so that the next `Load` can tell the game's
 * changes from the simulation's own.
 */
#include "platform/physics/simulated_body.h"

#include <algorithm>
#include <utility>

#include "platform/physics/bullet_math.h"

namespace Platform {
namespace {

constexpr float Mass = 1.0f;
constexpr float RestingSpeed = 0.05f;

/// 1 for each of the three axes that is free, 0 for each that is frozen.
btVector3 FreeAxes(RigidbodyConstraints constraints, RigidbodyConstraints flagOfX) {
    // Counts on the flags of X, Y and Z being neighbouring bits: from `FreezeRotationX`, bit 3,
    // axis 2 reaches bit 5, `FreezeRotationZ`.
    const auto isFree = [&](unsigned axis) {
        return static_cast<unsigned>(constraints) & static_cast<unsigned>(flagOfX) << axis ? 0.0f : 1.0f;
    };
    return {isFree(0), isFree(1), isFree(2)};
}

}  // namespace

SimulatedBody::SimulatedBody(Rigidbody& source, std::vector<ColliderProxy*> pieces,
                             btDiscreteDynamicsWorld& world)
    : _source(source), _pieces(std::move(pieces)), _world(world), _body(Mass, nullptr, &_shape) {
    for (ColliderProxy* piece : _pieces) {
        // The identity only holds the place: `Load` sets the real offset before the first step,
        // since `_stored` is still empty then.
        _shape.addChildShape(btTransform::getIdentity(), piece->object.getCollisionShape());
    }
    _shape.setUserPointer(this);
    _body.setSleepingThresholds(RestingSpeed, RestingSpeed);
    _world.addRigidBody(&_body, BulletGroup::Body, BulletGroup::Body | BulletGroup::Obstacle);
}

SimulatedBody::~SimulatedBody() {
    _world.removeRigidBody(&_body);
}

const ColliderProxy& SimulatedBody::ColliderAt(const btCollisionObject& object, int pieceIndex) {
    if (const ColliderProxy* obstacle = ColliderProxy::Of(object)) return *obstacle;
    const auto* body = static_cast<const SimulatedBody*>(object.getCollisionShape()->getUserPointer());
    return *body->_pieces[static_cast<std::size_t>(pieceIndex)];
}

void SimulatedBody::Load() {
    // Loading wakes the body, so an unchanged one must be left alone or it could never stay
    // asleep.
    if (_stored == CurrentState() && std::ranges::none_of(_pieces, &ColliderProxy::hasMoved)) return;

    const Transform& transform = _source.GetTransform();
    const btTransform placement = ToBullet(transform.Position(), transform.Rotation());
    for (int i = 0; const ColliderProxy* piece : _pieces) {
        // The piece's place relative to the body: a piece at x = 12 on an unturned body at x = 10
        // gets 2.
        _shape.updateChildTransform(i++, placement.inverseTimes(piece->object.getWorldTransform()));
    }
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    _shape.calculateLocalInertia(Mass, inertia);
    _body.setLinearFactor(FreeAxes(_source.constraints, RigidbodyConstraints::FreezePositionX));
    _body.setAngularFactor(FreeAxes(_source.constraints, RigidbodyConstraints::FreezeRotationX));
    _body.setMassProps(Mass, inertia);
    // The factors are 0 on frozen axes, which drops any speed the game has set there.
    _body.setLinearVelocity(ToBullet(_source.velocity) * _body.getLinearFactor());
    _body.setAngularVelocity(ToBullet(_source.angularVelocity) * _body.getAngularFactor());
    _body.setCenterOfMassTransform(placement);
    _stored = CurrentState();
    Wake();
}

void SimulatedBody::Store() {
    if (IsAwake()) {
        _source.MovePosition(FromBullet(_body.getCenterOfMassPosition()));
        _source.MoveRotation(FromBullet(_body.getOrientation()));
    }
    _source.velocity = FromBullet(_body.getLinearVelocity());
    _source.angularVelocity = FromBullet(_body.getAngularVelocity());
    _stored = CurrentState();
}

SimulatedBody::State SimulatedBody::CurrentState() const {
    return {_source.GetTransform().Version(), _source.velocity, _source.angularVelocity, _source.constraints};
}

}  // namespace Platform
