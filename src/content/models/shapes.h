#pragma once

#include <vector>

#include "framework/prelude.h"
#include "platform/graphics/mesh.h"

// Mesh generators. Triangles are what a software renderer pays most for: ask for no more segments than
// the size on screen needs (about 10 for a thing 30 pixels across, 16 for 80, 40 for 300).
namespace Content {

/// A profile of (radius, height) points turned about the y axis. Its front is on the right of the way
/// the profile runs: upwards for an outer wall, inwards for a lid. A corner sharper than 50 degrees stays
/// a crease. u runs round, v along the profile.
MeshData Lathe(const std::vector<Vec2>& profile, int segments = 16);

/// Points of a circle from one angle to another (0 is +x, 90 is +y), both ends included.
std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps);

/// The line with each inner corner replaced by a curve that starts up to `radius` before it.
std::vector<Vec2> RoundCorners(const std::vector<Vec2>& line, float radius, int steps = 2);

/// Centred on the origin. `steps` is for each half of a rounded edge.
MeshData RoundedBox(Vec3 size, float radius, int steps = 2);

/// A round pipe along a path, open at its ends. u runs round, v along the path.
MeshData Tube(const std::vector<Vec3>& path, float radius, int sides = 8);

MeshData Sphere(float radius, int segments = 16);

/// Lies flat, round the y axis.
MeshData Torus(float radius, float tubeRadius, int segments = 24, int sides = 8);

/// Stands on the origin, closed, with edges rounded by `bevel`.
MeshData Cylinder(float radius, float height, float bevel = 0.0f, int segments = 16);

/// Faces up. v runs from the edge to the centre.
MeshData Disc(float radius, int segments = 24);

/// A rectangle in x and z that faces up. u runs along x, v along z.
MeshData Plane(Vec2 size);

/// A disc of radius 1 that faces up, solid out to `core` and fading to nothing at its edge.
MeshData SoftDisc(float core = 0.45f, int segments = 20);

}  // namespace Content
