/*
 * Generates the vertices, normals, texture coordinates and triangles of basic solids, and the
 * outlines that some start from. Round solids become a profile of rows that Turn sweeps about the
 * vertical axis; boxes, tubes and planes lay out their own grids. All of them add complete rows
 * through AddVertex and then call Stitch, which finds its grid by counting back from the last
 * vertex. Stitch must therefore run before anything else is added.
 */
#include "content/models/shapes.h"

#include <cmath>

namespace Content {
namespace {

/// One row of a lathe's vertices.
struct ProfilePoint {
    // x is the distance from the axis and y the height.
    Vec2 position;
    Vec2 normal;
    float v;
};

Vec2 OnCircle(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

/// How far along the line each point is, from 0 to 1.
template <class Point>
std::vector<float> Progress(const std::vector<Point>& line) {
    std::vector<float> progress(line.size());
    for (std::size_t i = 1; i < line.size(); ++i) {
        progress[i] = progress[i - 1] + glm::distance(line[i - 1], line[i]);
    }
    // Pieces of length 1 and 3 give 0, 0.25 and 1. The line must have some length, or this divides
    // by zero.
    for (float& each : progress) each /= progress.back();
    return progress;
}

/// Joins the last `rows` rows of vertices into a sheet, leaving out triangles with no area.
void Stitch(MeshData& mesh, std::size_t rows, std::size_t columns) {
    // The cross product's length is twice the area. Triangles vanish where a row shrinks to a
    // point on the axis, or where two rows coincide at a crease.
    const auto add = [&](std::size_t a, std::size_t b, std::size_t c) {
        const Vec3 origin = mesh.vertices[a];
        if (glm::length(glm::cross(mesh.vertices[b] - origin, mesh.vertices[c] - origin)) < 1e-7f) return;
        for (const std::size_t index : {a, b, c}) mesh.triangles.push_back(static_cast<std::uint32_t>(index));
    };
    const std::size_t first = mesh.vertices.size() - rows * columns;
    for (std::size_t row = 0; row + 1 < rows; ++row) {
        for (std::size_t column = 0; column + 1 < columns; ++column) {
            const std::size_t at = first + row * columns + column;
            // With 5 columns, the first cell gives 0, 5, 1 and 1, 5, 6. This order decides which
            // side is the front, so callers choose the direction of their rows and columns to
            // suit.
            add(at, at + columns, at + 1);
            add(at + 1, at + columns, at + columns + 1);
        }
    }
}

void AddVertex(MeshData& mesh, Vec3 position, Vec3 normal, Vec2 uv) {
    mesh.vertices.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
}

MeshData Turn(const std::vector<ProfilePoint>& profile, int segments) {
    MeshData mesh;
    for (const auto& [position, normal, v] : profile) {
        // The last column repeats the first in place but has u = 1 instead of 0, so a texture does
        // not run backwards across the last segment. The remainder makes both positions exactly
        // equal, leaving no crack.
        for (int i = 0; i <= segments; ++i) {
            // The seam is at the back.
            const Vec2 out = OnCircle(90.0f + 360.0f * (i % segments) / segments);
            AddVertex(mesh, {out.x * position.x, position.y, out.y * position.x},
                      {out.x * normal.x, normal.y, out.y * normal.x}, {static_cast<float>(i) / segments, v});
        }
    }
    Stitch(mesh, profile.size(), segments + 1);
    return mesh;
}

// On a circle the direction from the centre is already the normal, so no creases need to be looked
// for.
MeshData TurnArc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps, int segments) {
    std::vector<ProfilePoint> profile;
    for (const Vec2& out : Arc({}, 1.0f, fromDegrees, toDegrees, steps)) {
        profile.push_back({center + out * radius, out, static_cast<float>(profile.size()) / steps});
    }
    return Turn(profile, segments);
}

}  // namespace

// The front lies to the right of the profile's direction: a line going up faces outwards, and one
// going in towards the axis faces up. Reversing a profile turns the surface inside out.
MeshData Lathe(const std::vector<Vec2>& profile, int segments) {
    const float creaseCosine = std::cos(Radians(50.0f));
    std::vector<Vec2> line = profile;
    // Repeated points would leave edges of no length, which cannot be normalized.
    line.erase(
        std::unique(line.begin(), line.end(), [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; }),
        line.end());
    const std::vector<float> progress = Progress(line);

    std::vector<ProfilePoint> rows;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto sideOf = [&](std::size_t edge) {
            // The checked access makes a profile of one point throw rather than read past its end.
            const Vec2 along = line.at(edge + 1) - line[edge];
            return Vec2(along.y, -along.x);
        };
        const Vec2 before = sideOf(i == 0 ? 0 : i - 1);
        const Vec2 after = i + 1 == line.size() ? before : sideOf(i);
        // A bend sharper than 50 degrees gets two rows in one place, one with each side's normal,
        // so the edge looks hard. A square corner has cosine 0, below the limit of about 0.64.
        // Gentler bends share one normal.
        if (glm::dot(glm::normalize(before), glm::normalize(after)) < creaseCosine) {
            rows.push_back({line[i], glm::normalize(before), progress[i]});
            rows.push_back({line[i], glm::normalize(after), progress[i]});
            continue;
        }
        // Weighted by length, so that a flat side stays flat up to its bevel.
        Vec2 normal = glm::normalize(before + after);
        // All vertices round the tip of a dome must agree on straight up or down, or the tip would
        // look pinched. A steep cone fails the second test and keeps its sloping normals.
        const bool isTopOfDome = line[i].x < 1e-4f && std::abs(normal.y) > 0.9f;
        if (isTopOfDome) normal = {0.0f, std::copysign(1.0f, normal.y)};
        rows.push_back({line[i], normal, progress[i]});
    }
    return Turn(rows, segments);
}

// Gives steps + 1 points, both ends included, so a full circle repeats its first point. There must
// be at least one step.
std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        points.push_back(center +
                         OnCircle(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps)) * radius);
    }
    return points;
}

// Keeps both ends and replaces each corner between them with a curve.
std::vector<Vec2> RoundCorners(const std::vector<Vec2>& line, float radius, int steps) {
    std::vector<Vec2> rounded{line.front()};
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        const Vec2 corner = line[i];
        const auto towards = [&](Vec2 neighbour) {
            // Never goes beyond the middle of an edge, so curves at its two ends cannot overlap:
            // on an edge 0.1 long, a radius of 0.08 starts 0.05 from the corner.
            return Lerp(corner, neighbour, std::min(radius / glm::distance(corner, neighbour), 0.5f));
        };
        const Vec2 from = towards(line[i - 1]);
        const Vec2 to = towards(line[i + 1]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A quadratic curve that the corner pulls on, close to an arc but not exactly one.
            rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    rounded.push_back(line.back());
    return rounded;
}

// Each face is a grid on a cube, whose border is pulled onto the rounding of a smaller box inside.
MeshData RoundedBox(Vec3 size, float radius, int steps) {
    // Keeps the inner box from turning negative. A board 0.14 high with radius 0.06 leaves it 0.01
    // either side of the middle.
    radius = std::min({radius, size.x * 0.5f, size.y * 0.5f, size.z * 0.5f});
    const Vec3 inner = size * 0.5f - radius;

    struct GridLine {
        float side;
        float lean;
    };
    std::vector<GridLine> grid;
    // The tangent spaces the steps at equal angles, from 0 at the flat part to 45 degrees, where
    // the neighbouring face takes over. One step gives four grid lines, leaning -1, 0, 0 and 1.
    const auto leanAt = [&](int step) { return radius > 0.0f ? std::tan(Pi / 4.0f * step / steps) : 0.0f; };
    for (int step = steps; step >= 0; --step) grid.push_back({-1.0f, -leanAt(step)});
    for (int step = 0; step <= steps; ++step) grid.push_back({1.0f, leanAt(step)});

    MeshData mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (const int facing : {1, -1}) {
            // The two directions change places between opposite faces, which keeps the triangles
            // facing outwards on both. Adding 3 keeps the remainder from being negative.
            const int down = (axis + 3 + facing) % 3;
            const int across = (axis + 3 - facing) % 3;
            for (const GridLine& row : grid) {
                for (const GridLine& column : grid) {
                    Vec3 corner(static_cast<float>(facing));
                    Vec3 normal = corner;
                    corner[down] = row.side;
                    corner[across] = column.side;
                    normal[down] = row.lean;
                    normal[across] = column.lean;
                    normal = glm::normalize(normal);
                    // Starts at a corner of the inner box and goes out by the radius along the
                    // normal. With radius 0 there is no lean, so every face stays flat and its
                    // edges sharp.
                    AddVertex(mesh, corner * inner + normal * radius, normal,
                              Vec2(column.side, row.side) * 0.5f + 0.5f);
                }
            }
            Stitch(mesh, grid.size(), grid.size());
        }
    }
    return mesh;
}

MeshData Tube(const std::vector<Vec3>& path, float radius, int sides) {
    const std::vector<float> progress = Progress(path);
    MeshData mesh;
    Vec3 side;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The direction at an inner point runs from the point before to the point after, so the
        // ring halves the bend. The ends use their one neighbour.
        const Vec3 along = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]);
        // Any start will do that is not nearly parallel to the path, since the part along the path
        // is taken out next.
        if (i == 0) side = std::abs(along.x) < 0.9f ? Axis::Right : Axis::Up;
        // Carried along from the ring before, so that the pipe does not twist.
        side = Normalized(side - along * glm::dot(side, along));
        for (int k = 0; k <= sides; ++k) {
            const Vec2 turn = OnCircle(360.0f * (k % sides) / sides);
            const Vec3 normal = side * turn.x + glm::cross(side, along) * turn.y;
            AddVertex(mesh, path[i] + normal * radius, normal, {static_cast<float>(k) / sides, progress[i]});
        }
    }
    Stitch(mesh, path.size(), sides + 1);
    return mesh;
}

MeshData Sphere(float radius, int segments) {
    // Goes from the bottom pole to the top one, so that it faces outwards. Six segments give 3
    // steps, hence 4 rows of 7 vertices.
    return TurnArc({}, radius, -90.0f, 90.0f, std::max(segments / 2, 2), segments);
}

MeshData Torus(float radius, float tubeRadius, int segments, int sides) {
    // Starts and ends on the inner side, where the seam shows least.
    return TurnArc({radius, 0.0f}, tubeRadius, -180.0f, 180.0f, sides, segments);
}

MeshData Cylinder(float radius, float height, float bevel, int segments) {
    // Stands on its origin. While neither side is too short for the bevel, its three steps bend by
    // about 11, 34, 34 and 11 degrees, all under Lathe's limit, so it is shaded as one curve.
    const std::vector<Vec2> profile{{0.0f, 0.0f}, {radius, 0.0f}, {radius, height}, {0.0f, height}};
    return Lathe(bevel > 0.0f ? RoundCorners(profile, bevel, 3) : profile, segments);
}

MeshData Disc(float radius, int segments) {
    // Running from the edge inwards makes it face up.
    return Lathe({{radius, 0.0f}, {0.0f, 0.0f}}, segments);
}

MeshData Plane(Vec2 size) {
    MeshData mesh;
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        AddVertex(mesh, {(uv.x - 0.5f) * size.x, 0.0f, (uv.y - 0.5f) * size.y}, Axis::Up, uv);
    }
    // Rows advance along z and columns along x, which makes the plane face up.
    Stitch(mesh, 2, 2);
    return mesh;
}

MeshData SoftDisc(float core, int segments) {
    std::vector<Vec2> profile;
    // Alpha is blended in straight lines between rings, so two extra rings trace the smooth fade:
    // about 0.16 at three quarters of the way out and 0.84 at one quarter.
    for (const float t : {1.0f, 0.75f, 0.25f, 0.0f}) profile.emplace_back(Lerp(core, 1.0f, t), 0.0f);
    profile.emplace_back(0.0f, 0.0f);
    MeshData mesh = Lathe(profile, segments);
    for (const Vec3& vertex : mesh.vertices) {
        const float alpha = 1.0f - glm::smoothstep(core, 1.0f, glm::length(vertex));
        // Exactly one colour for each vertex, in the same order. The disc is flat, so a vertex's
        // length is its distance from the centre.
        mesh.colors.push_back(Color32::From(Color::White().WithAlpha(alpha)));
    }
    return mesh;
}

}  // namespace Content
