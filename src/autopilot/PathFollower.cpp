/*
 * Keeps a vehicle's place on a polyline as the index of its current segment. StartFrom or Begin
 * must come first to set that index; Update then moves it forward as positions come in, never
 * back, and Target and Remaining measure from it without changing it.
 */
#include "autopilot/PathFollower.h"

#include "platform/math/Mathf.h"

#include <limits>

namespace tf {
namespace {

// Within this of the end, the path is done.
constexpr float kArrived = 0.6f;
// A corner counts as passed this close.
constexpr float kCornerReached = 1.5f;
// Past the end and this close to it, the path is done too.
constexpr float kPassedNear = 3.f;

Vector3 Flat(const Vector3& v) { return {v.x, 0.f, v.z}; }

// Not clamped: on a 10 m segment, a point 12 m along gives 1.2 and one before the start is
// negative. A segment of almost no length gives 1, so it counts as passed.
float SegmentShare(const Vector3& a, const Vector3& b, const Vector3& p) {
    const Vector3 ab = b - a;
    const float length2 = Vector3::Dot(ab, ab);
    return length2 > 1e-6f ? Vector3::Dot(p - a, ab) / length2 : 1.f;
}

} // namespace

float GroundDistance(const Vector3& a, const Vector3& b) { return (Flat(a) - Flat(b)).magnitude(); }

PathFollower::PathFollower(std::vector<Vector3> points) {
    for (const Vector3& p : points) points_.push_back(Flat(p));
}

void PathFollower::StartFrom(const Vector3& position) {
    const Vector3 p = Flat(position);
    finished_ = points_.empty();
    if (finished_) return;
    // A lone point has no segment to follow, so the vehicle's own position becomes the start of
    // one.
    if (points_.size() == 1) points_.insert(points_.begin(), p);
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vector3& a = points_[i];
        const Vector3& b = points_[i + 1];
        const Vector3 closest = a + (b - a) * Mathf::Clamp01(SegmentShare(a, b, p));
        const float d = (closest - p).magnitude();
        if (d < best) {
            best = d;
            segment_ = i;
        }
    }
    Update(position);
}

void PathFollower::Begin(const Vector3& position) {
    finished_ = points_.empty();
    if (finished_) return;
    // Unlike StartFrom, this skips nothing: the way to the first point becomes segment 0.
    points_.insert(points_.begin(), Flat(position));
    segment_ = 0;
}

float PathFollower::Projection(const Vector3& position) const {
    return SegmentShare(points_[segment_], points_[segment_ + 1], Flat(position));
}

bool PathFollower::Update(const Vector3& position) {
    if (finished_ || points_.size() < 2) {
        finished_ = true;
        return false;
    }
    const Vector3 p = Flat(position);
    // Stops at the last segment, so segment_ + 1 stays a valid index. Several short segments can
    // be passed in one call.
    while (segment_ + 2 < points_.size() &&
           (Projection(p) >= 1.f || (points_[segment_ + 1] - p).magnitude() < kCornerReached))
        ++segment_;
    // Done at the end, or once past it close by; further off, the vehicle still has to come round to it.
    const bool last = segment_ + 2 == points_.size();
    const float toEnd = (points_.back() - p).magnitude();
    // On the last segment, 2 m past the end finishes the path and 5 m past does not.
    if (toEnd < kArrived || (last && Projection(p) >= 1.f && toEnd < kPassedNear)) finished_ = true;
    return !finished_;
}

Vector3 PathFollower::Target(const Vector3& position, float lookahead) const {
    if (points_.size() < 2) return end();
    const Vector3& a = points_[segment_];
    const Vector3& b = points_[segment_ + 1];
    Vector3 at = a + (b - a) * Mathf::Clamp01(Projection(position));
    float left = lookahead;
    // Spends the lookahead leg by leg: with 6 m left on this leg and a lookahead of 8 m, the
    // target lies 2 m into the next.
    for (size_t i = segment_ + 1; i < points_.size(); ++i) {
        const Vector3 leg = points_[i] - at;
        const float length = leg.magnitude();
        if (length >= left) return at + leg * (left / length);
        left -= length;
        at = points_[i];
    }
    return points_.back();
}

// Standing 3 m beside the line with 6 m left on the segment and 10 m after it gives 19.
float PathFollower::Remaining(const Vector3& position) const {
    if (points_.size() < 2) return points_.empty() ? 0.f : GroundDistance(position, points_.back());
    const Vector3& a = points_[segment_];
    const Vector3& b = points_[segment_ + 1];
    const float share = Projection(position);
    const Vector3 at = a + (b - a) * Mathf::Clamp01(share);
    float total = (b - at).magnitude();
    for (size_t i = segment_ + 2; i < points_.size(); ++i) total += (points_[i] - points_[i - 1]).magnitude();
    // Off the line, the way back to it counts as well.
    return total + (at - Flat(position)).magnitude();
}

} // namespace tf
