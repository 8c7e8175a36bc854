#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace Platform {

/// A smooth path that moves with its object. Places on it are fractions of its length, so equal steps
/// are equal distances. A closed path wraps round (0 and 1 are the same point); an open one stops at
/// its ends.
class Spline : public Component {
public:
    /// Lays the path through these points, in the object's space. Two give a straight line; twelve on a
    /// circle, closed, keep within 0.2 % of it. Throws for fewer than two.
    void SetPoints(const std::vector<Vec3>& points, bool closed = false);

    bool IsClosed() const { return _closed; }
    /// In the object's own units.
    float Length() const { return _samples.back().distance; }

    /// In world space.
    Vec3 PointAt(float fraction) const;
    /// The way the path runs there: a unit vector in world space.
    Vec3 DirectionAt(float fraction) const;

private:
    struct Sample {
        Vec3 point;
        Vec3 tangent;
        float distance = 0.0f;  ///< From the start.
    };

    Sample SampleAt(float fraction) const;

    std::vector<Sample> _samples{Sample{}};
    bool _closed = false;
};

}  // namespace Platform
