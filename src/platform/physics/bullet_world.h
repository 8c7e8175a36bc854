#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace Platform {

/// The kinds of object in Bullet's world, as filter bits. Only bodies pair up, with obstacles and with
/// one another.
namespace BulletGroup {
inline constexpr int Passive = 1 << 0;   ///< A collider that is there for rays and triggers alone.
inline constexpr int Obstacle = 1 << 1;  ///< A solid collider that the simulation does not move.
inline constexpr int Body = 1 << 2;
}  // namespace BulletGroup

/// Bullet's world and the pieces it is made of, tuned for scenes of a few bodies.
struct BulletWorld {
    BulletWorld();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace Platform
