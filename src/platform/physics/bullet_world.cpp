#include "platform/physics/bullet_world.h"

#include "platform/physics/bullet_math.h"
#include "platform/physics/physics.h"

namespace Platform {
namespace {

/// The default pools take megabytes. Beyond these, Bullet falls back on the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 16;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 32;
    return info;
}

}  // namespace

BulletWorld::BulletWorld() : configuration(SmallPools()) {
    dynamics.setGravity(ToBullet(Physics::Gravity));
    dynamics.setForceUpdateAllAabbs(false);

    // A body that is walked into a wall is out again by the end of the step, and gains no speed from it.
    btContactSolverInfo& solving = dynamics.getSolverInfo();
    solving.m_splitImpulsePenetrationThreshold = 0.0f;
    solving.m_erp2 = 0.9f;
}

}  // namespace Platform
