#pragma once
// A railway line: a smooth curve through points, measured by distance along it.
#include "platform/engine/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace tf {

// Catmull-Rom curve through points in its object's local space; positions and directions come out in world space.
class SplineTrack : public Component {
public:
    bool loop = false; // the last point runs back into the first

    // Replaces the points the curve passes through (local space, metres).
    void SetPoints(std::vector<Vector3> localPoints);
    const std::vector<Vector3>& points() const { return points_; }

    // Length along the curve, metres.
    float length() const;
    // World point at a distance along the track; clamped to the ends, or wrapped on a loop.
    Vector3 PositionAt(float distance) const;
    // Unit world direction of travel at a distance along the track.
    Vector3 DirectionAt(float distance) const;
    // Distance along the track of the curve point nearest a world point.
    float NearestDistance(const Vector3& worldPoint) const;

private:
    // Samples the curve in world space when the points or the object's placement changed.
    void Refresh() const;
    float Wrap(float distance) const;
    // Index of the sample segment holding a wrapped distance, and how far along it (0..1).
    size_t SegmentAt(float distance, float& t) const;

    std::vector<Vector3> points_;
    mutable std::vector<Vector3> samples_;
    mutable std::vector<float> cumulative_; // distance at each sample
    mutable Matrix4x4 sampledFor_;
    mutable bool sampledLoop_ = false;
    mutable bool dirty_ = true;
};

} // namespace tf
