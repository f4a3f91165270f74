#pragma once
// PathFollower: tracks a vehicle's progress along a polyline on the ground and gives the pure-pursuit
// target, a point a lookahead distance further along the line than the vehicle is.
#include "platform/math/Vector3.h"

#include <vector>

namespace tf {

class PathFollower {
public:
    PathFollower() = default;
    // Heights are ignored: the path and the vehicle are compared on the ground plane.
    explicit PathFollower(std::vector<Vector3> points);

    // Picks the path up at the segment nearest to position, skipping points the vehicle has already passed.
    void StartFrom(const Vector3& position);
    // Starts from position towards the first point, then along the whole path.
    void Begin(const Vector3& position);
    // Moves the progress on for the vehicle's position; returns false once the path's end is reached.
    bool Update(const Vector3& position);
    // The point lookahead metres beyond the vehicle's projection on the path (the path's end at most).
    Vector3 Target(const Vector3& position, float lookahead) const;
    // Metres left to the end of the path: back to the line, then along it.
    float Remaining(const Vector3& position) const;

    bool empty() const { return points_.empty(); }
    bool finished() const { return finished_; }
    const std::vector<Vector3>& points() const { return points_; }
    Vector3 end() const { return points_.empty() ? Vector3{} : points_.back(); }

private:
    // Position of the vehicle projected on the current segment, as a share of the segment (0..1).
    float Projection(const Vector3& position) const;

    std::vector<Vector3> points_;
    size_t segment_ = 0; // from points_[segment_] to points_[segment_ + 1]
    bool finished_ = false;
};

// Distance on the ground plane.
float GroundDistance(const Vector3& a, const Vector3& b);

} // namespace tf
