#pragma once

#include "content/containers/container_shape.h"

namespace Content {

/// The layer that the syringe's probe looks for.
inline constexpr int ContainerLayer = 8;

/// Where a container's middle plane lies, from the table's origin: x right, y towards the player, z up
/// out of the plane. It leans towards the camera.
inline const Placement ContainerPlane{.position = {0.0f, 1.0f, -0.3f}, .rotation = {-114.0f, 0.0f, 0.0f}};

/// Every container has a chamber round this point of the plane.
inline const Vec2 ContainerMouth{-0.5f, -0.42f};

/// Makes `root`, a child of an object placed at `ContainerPlane`, into an empty container of that shape.
void BuildContainer(SceneObject& root, const ContainerShape& shape);

}  // namespace Content
