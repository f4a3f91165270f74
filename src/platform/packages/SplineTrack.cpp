/*
 * Answers distance queries on a curve from a cached chain of world-space samples and the running
 * length at each one, not from the curve formula itself. Queries reach Refresh first, which
 * rebuilds both arrays when the points, the loop flag or the object's matrix differ from the last
 * build. PositionAt then sends its distance through Wrap into the valid range and through
 * SegmentAt to a pair of samples, and blends linearly between them. The cache is mutable, so even
 * const queries may write it.
 */
#include "platform/packages/SplineTrack.h"

#include "platform/math/Mathf.h"

#include <algorithm>

namespace tf {
namespace {
// Straight pieces each curve span is measured with.
constexpr int kSamplesPerSpan = 16;
// Half the stretch of track a heading is measured over, metres.
constexpr float kHeadingBase = 0.25f;

// Starts at p1 for t = 0 and reaches p2 at t = 1; p0 and p3 only shape the slopes there, which is
// why neighbouring spans join smoothly.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 +
            (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
           0.5f;
}
} // namespace

void SplineTrack::SetPoints(std::vector<Vector3> localPoints) {
    points_ = std::move(localPoints);
    dirty_ = true;
}

void SplineTrack::Refresh() const {
    const Matrix4x4 m = transform().localToWorldMatrix();
    // Samples are in world space, so a moved, turned or scaled object makes them stale just as new
    // points do.
    if (!dirty_ && sampledLoop_ == loop && sampledFor_ == m) return;
    dirty_ = false;
    sampledLoop_ = loop;
    sampledFor_ = m;
    samples_.clear();
    cumulative_.clear();
    const int n = static_cast<int>(points_.size());
    if (n == 0) return;
    std::vector<Vector3> w;
    w.reserve(points_.size());
    for (const Vector3& p : points_) w.push_back(m.MultiplyPoint3x4(p));
    // Open ends continue the first and last legs straight on, so the curve leaves them without a kink.
    auto at = [&](int i) {
        // The second modulo handles negative indices: with n = 4, -1 % 4 is -1, and adding 4 gives
        // 3, the last point.
        if (loop) return w[((i % n) + n) % n];
        if (i < 0) return w[0] * 2.f - w[std::min(1, n - 1)];
        if (i >= n) return w[n - 1] * 2.f - w[std::max(n - 2, 0)];
        return w[i];
    };
    samples_.push_back(w[0]);
    // Four points give 3 spans when open and 4 on a loop; a single point gives none, leaving w[0]
    // as the only sample.
    const int spans = loop && n > 1 ? n : n - 1;
    for (int s = 0; s < spans; ++s)
        for (int k = 1; k <= kSamplesPerSpan; ++k)
            samples_.push_back(
                CatmullRom(at(s - 1), at(s), at(s + 1), at(s + 2), static_cast<float>(k) / kSamplesPerSpan));
    cumulative_.resize(samples_.size());
    cumulative_[0] = 0.f;
    for (size_t i = 1; i < samples_.size(); ++i)
        cumulative_[i] = cumulative_[i - 1] + Vector3::Distance(samples_[i - 1], samples_[i]);
}

float SplineTrack::length() const {
    Refresh();
    return cumulative_.empty() ? 0.f : cumulative_.back();
}

float SplineTrack::Wrap(float distance) const {
    const float len = length();
    // Covers a track with no points, one point or coinciding points, where there is no length to
    // repeat over.
    if (len <= 0.f) return 0.f;
    return loop ? Mathf::Repeat(distance, len) : Mathf::Clamp(distance, 0.f, len);
}

size_t SplineTrack::SegmentAt(float distance, float& t) const {
    // First sample beyond the distance ends the segment.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    // At the full length upper_bound returns the end iterator, one past the last sample; the clamp
    // brings it back to the final segment.
    size_t end = std::clamp<size_t>(static_cast<size_t>(it - cumulative_.begin()), 1, cumulative_.size() - 1);
    const float span = cumulative_[end] - cumulative_[end - 1];
    t = span > 0.f ? Mathf::Clamp01((distance - cumulative_[end - 1]) / span) : 0.f;
    return end - 1;
}

Vector3 SplineTrack::PositionAt(float distance) const {
    Refresh();
    if (samples_.empty()) return transform().position();
    if (samples_.size() == 1) return samples_[0];
    float t = 0.f;
    const size_t i = SegmentAt(Wrap(distance), t);
    return Vector3::LerpUnclamped(samples_[i], samples_[i + 1], t);
}

Vector3 SplineTrack::DirectionAt(float distance) const {
    Refresh();
    // Measured across the point rather than along one sample piece, so the heading turns smoothly.
    const Vector3 across = PositionAt(distance + kHeadingBase) - PositionAt(distance - kHeadingBase);
    // At an open end one of the two points is clamped, so the heading there spans only half the
    // stretch. Points that coincide give no direction, and the object's forward stands in.
    return across.sqrMagnitude() > 1e-12f ? across.normalized() : transform().forward();
}

// Projects the point onto each piece, held within its ends, and keeps the closest. The strict
// comparison lets the smaller distance win a tie; with fewer than two samples the result is 0.
float SplineTrack::NearestDistance(const Vector3& worldPoint) const {
    Refresh();
    float best = 0.f, bestSqr = Mathf::Infinity;
    for (size_t i = 0; i + 1 < samples_.size(); ++i) {
        const Vector3 a = samples_[i], ab = samples_[i + 1] - a;
        const float len2 = ab.sqrMagnitude();
        const float t = len2 > 0.f ? Mathf::Clamp01(Vector3::Dot(worldPoint - a, ab) / len2) : 0.f;
        const float d2 = Vector3::SqrDistance(worldPoint, a + ab * t);
        if (d2 < bestSqr) {
            bestSqr = d2;
            best = cumulative_[i] + (cumulative_[i + 1] - cumulative_[i]) * t;
        }
    }
    return best;
}

} // namespace tf
