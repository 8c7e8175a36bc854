#pragma once

#include <span>

#include "content/containers/container_shape.h"

// Both fill `pixels` row by row from the top, with straight alpha.
namespace Content {

/// The container in glass, two thirds full of marbled paint.
void DrawContainerPicture(const ContainerShape& shape, Color paint, Vec2i size, std::span<Color32> pixels);

/// The container as a plain cushion, for an entry that is out of reach.
void DrawContainerSilhouette(const ContainerShape& shape, Vec2i size, std::span<Color32> pixels);

}  // namespace Content
