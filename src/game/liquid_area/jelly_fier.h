#pragma once

#include <vector>

#include "framework/prelude.h"

namespace Platform {
class Mesh;
class MeshFilter;
}  // namespace Platform

namespace Game::Scripts::Mixora {

/// Makes the object's mesh wobble: each vertex is a mass on a spring tied to its rest position.
/// It needs a `MeshFilter` beside it, and gives the mesh its shape every frame.
class JellyFier : public Component {
public:
    float bounceSpeed = 0.0f;  ///< The spring constant.
    float fallForce = 0.0f;    ///< Pressure at each contact point of a collision.
    float stiffness = 0.0f;    ///< Share of the velocity lost per second.

    Ref<MeshFilter> meshFilter;
    Ref<Mesh> mesh;  ///< This object's own copy.

    // One entry for each vertex, in local space.
    std::vector<Vec3> initialVertices;
    std::vector<Vec3> currentVertices;
    std::vector<Vec3> vertexVelocities;

    /// Pushes every vertex away from a world point, for the length of the present time step.
    void ApplyPressureToPoint(Vec3 point, float pressure);
    void ApplyPressureToVertex(int index, Vec3 position, float pressure);

    /// Advances the springs by this frame's time and gives the mesh its new shape.
    void UpdateVertices();
    /// The springs alone.
    void StepSprings(float deltaTime);

private:
    void OnCreate() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    void Push(std::size_t index, Vec3 localPoint, float pressure, float deltaTime);
};

}  // namespace Game::Scripts::Mixora
