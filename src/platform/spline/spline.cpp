/*
 * Turns a few control points into a dense table of samples, each holding a place, a tangent and
 * the distance run so far, and answers lookups from that table alone. SetPoints rebuilds it;
 * PointAt and DirectionAt go through SampleAt and carry the result from the object's space into
 * world space. Distances add up the straight steps between samples.
 */
#include "platform/spline/spline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Platform {
namespace {

constexpr int SamplesPerSegment = 24;

/// An open path carries straight on beyond its ends.
Vec3 ControlPoint(const std::vector<Vec3>& points, int index, bool closed) {
    const int count = static_cast<int>(points.size());
    if (closed) return points[static_cast<std::size_t>((index + count) % count)];
    // The neighbour mirrored through the end makes both directions in the heading equal, so the
    // path leaves along its end chord.
    if (index < 0) return 2.0f * points[0] - points[1];
    if (index >= count) return 2.0f * points.back() - points[points.size() - 2];
    return points[static_cast<std::size_t>(index)];
}

}  // namespace

// Hermite segments whose tangents are as long as the segment itself: unevenly spaced points then never
// make the path overshoot and double back.
void Spline::SetPoints(const std::vector<Vec3>& points, bool closed) {
    if (points.size() < 2) throw std::invalid_argument("A path needs at least two points");
    const auto point = [&](int index) { return ControlPoint(points, index, closed); };
    const auto heading = [&](int index) {
        return Normalized(Normalized(point(index) - point(index - 1)) +
                          Normalized(point(index + 1) - point(index)));
    };

    _closed = closed;
    _samples.assign(1, {points[0], heading(0), 0.0f});
    // Three points make two segments when open, three when closed.
    const int segments = static_cast<int>(points.size()) - (closed ? 0 : 1);
    for (int segment = 0; segment < segments; ++segment) {
        const Vec3 start = point(segment);
        const Vec3 chord = point(segment + 1) - start;
        const Vec3 leaving = heading(segment) * glm::length(chord);
        const Vec3 arriving = heading(segment + 1) * glm::length(chord);
        // With these coefficients the cubic reaches the chord's end at t = 1 with slope
        // `arriving`.
        const Vec3 square = 3.0f * chord - 2.0f * leaving - arriving;
        const Vec3 cube = leaving + arriving - 2.0f * chord;
        // Step 0 would repeat the last sample of the segment before.
        for (int step = 1; step <= SamplesPerSegment; ++step) {
            const float t = static_cast<float>(step) / SamplesPerSegment;
            const Vec3 at = start + (leaving + (square + cube * t) * t) * t;
            const Vec3 tangent = Normalized(leaving + (2.0f * square + 3.0f * cube * t) * t);
            _samples.push_back({at, tangent, Length() + glm::distance(_samples.back().point, at)});
        }
    }
}

Vec3 Spline::PointAt(float fraction) const {
    return GetTransform().TransformPoint(SampleAt(fraction).point);
}

Vec3 Spline::DirectionAt(float fraction) const {
    // The zero w keeps the object's position out of a direction; scale and blending change its
    // length, so it is normalized again.
    return Normalized(Vec3(GetTransform().LocalToWorld() * Vec4(SampleAt(fraction).tangent, 0.0f)));
}

Spline::Sample Spline::SampleAt(float fraction) const {
    // On a closed path 1.25 and -0.75 both become 0.25.
    const float distance = Length() * (_closed ? fraction - std::floor(fraction) : Clamp01(fraction));
    // The first sample lies at 0 and the search wants a strictly greater distance, so there is a
    // sample before the one found, and the gap between them is never zero.
    const auto after = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
    if (after == _samples.end()) return _samples.back();
    const Sample& before = *(after - 1);
    const float t = InverseLerp(before.distance, after->distance, distance);
    return {Lerp(before.point, after->point, t), Lerp(before.tangent, after->tangent, t), distance};
}

}  // namespace Platform
