/*
 * Puts a collider into the physics world while it is enabled and takes it out when disabled.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"

namespace Platform {

void Collider::OnEnable() {
    Services::Get<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    Services::Get<PhysicsWorld>().Remove(*this);
}

}  // namespace Platform
