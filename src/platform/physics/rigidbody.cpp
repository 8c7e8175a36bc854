/*
 * Keeps the body entered in the physics world for as long as the component runs.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/physics_world.h"

namespace Platform {

void Rigidbody::OnEnable() {
    Services::Get<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    Services::Get<PhysicsWorld>().Remove(*this);
}

}  // namespace Platform
