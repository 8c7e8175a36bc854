#pragma once

#include "content/containers/distance_field.h"
#include "platform/graphics/mesh.h"

namespace Content {

/// Half the thickness of an inflated outline where it is widest, in the drawing's units.
inline constexpr float InflatedHeight = 13.0f;

/// A closed cushion with the field's outline, lying in the drawing's x-y plane. Its vertices are about
/// `spacing` apart all over and none is doubled, so that recalculated normals are smooth.
MeshData Inflate(const DistanceField& field, float spacing);

}  // namespace Content
