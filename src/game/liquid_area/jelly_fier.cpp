/*
 * Simulates a soft mesh with one damped spring per vertex. Pressure from `EffectorObject` or a
 * collision only changes velocities, through `Push`; the shape follows when `Update` steps the
 * springs and hands the positions to the mesh. The three vertex lists share one index and must
 * stay equally long.
 */
#include "game/liquid_area/jelly_fier.h"

#include "platform/graphics/mesh.h"
#include "platform/graphics/mesh_filter.h"
#include "platform/physics/collider.h"
#include "platform/time/time.h"

namespace Game::Scripts::Mixora {

void JellyFier::OnCreate() {
    meshFilter = Owner().Get<MeshFilter>();
    mesh = meshFilter->OwnMesh();
    initialVertices.assign(mesh->Vertices().begin(), mesh->Vertices().end());
    currentVertices = initialVertices;
    vertexVelocities.assign(initialVertices.size(), Vec3{});
}

void JellyFier::Update() {
    UpdateVertices();
}

// Every frame, moving or not: a spring with little damping swings on, and one with none drifts for good.
void JellyFier::UpdateVertices() {
    StepSprings(Time::Delta());
    mesh->SetVertices(currentVertices);
    mesh->RecalculateBounds();
    // Normals and tangents depend on the moved vertices, and tangents on the normals, hence this
    // order.
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
}

void JellyFier::StepSprings(float deltaTime) {
    const float spring = bounceSpeed;
    const float damping = 1.0f - stiffness * deltaTime;
    for (std::size_t i = 0; i < currentVertices.size(); ++i) {
        Vec3& position = currentVertices[i];
        Vec3& velocity = vertexVelocities[i];
        // Velocity changes first and the position then uses the new value, which keeps the swing
        // steadier. With an offset of 0.1, spring 10, stiffness 1, a step of 0.02 and no speed,
        // velocity becomes -0.02 * 0.98 = -0.0196. `stiffness * deltaTime` must stay below 1, or
        // the factor stops or reverses the motion.
        velocity = (velocity - (position - initialVertices[i]) * spring * deltaTime) * damping;
        position += velocity * deltaTime;
    }
}

void JellyFier::ApplyPressureToPoint(Vec3 point, float pressure) {
    const Vec3 localPoint = GetTransform().InverseTransformPoint(point);
    const float deltaTime = Time::Delta();
    for (std::size_t i = 0; i < currentVertices.size(); ++i) Push(i, localPoint, pressure, deltaTime);
}

void JellyFier::ApplyPressureToVertex(int index, Vec3 position, float pressure) {
    if (index < 0 || index >= std::ssize(currentVertices)) throw ArgumentOutOfRangeError("index");
    Push(static_cast<std::size_t>(index), GetTransform().InverseTransformPoint(position), pressure,
         Time::Delta());
}

void JellyFier::Push(std::size_t index, Vec3 localPoint, float pressure, float deltaTime) {
    const Vec3 away = currentVertices[index] - localPoint;
    // The push fades with the squared local distance: half the pressure at 1, a tenth at 3.
    vertexVelocities[index] += Normalized(away) * (pressure / (1.0f + glm::dot(away, away))) * deltaTime;
}

void JellyFier::OnCollisionEnter(const Collision& collision) {
    for (const ContactPoint& contact : collision.contacts) {
        ApplyPressureToPoint(contact.point + contact.point * 0.1f, fallForce);
    }
}

}  // namespace Game::Scripts::Mixora
