/*
 * Turns a scatter of target positions into a back-and-forth list of waypoints, two for each lane.
 * PlanCoverage picks the lane direction from the targets' bounding box, spreads lane centres
 * evenly across it, shrinks each lane to the targets it holds, and orders the lanes from the side
 * nearer the vehicle. It works in along and cross coordinates, so the same steps serve both axes.
 */
#include "autopilot/FieldCoverage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tf {
namespace {

// Sideways error the lanes leave room for, metres.
constexpr float kTolerance = 1.f;
// Straight run before a lane, to line up after the turn, and after it, to clear the last patch.
constexpr float kLeadIn = 6.f;
constexpr float kRunOut = 2.f;

struct Lane {
    float cross = 0.f;
    // Starts inverted, so the first target sets both ends and a lane without targets can be told
    // by from being above to.
    float from = std::numeric_limits<float>::max();
    float to = std::numeric_limits<float>::lowest();
};

} // namespace

std::vector<Vector3> PlanCoverage(const std::vector<Vector3>& targets, const CoverageTool& tool, const Vector3& from) {
    if (targets.empty()) return {};
    float minX = targets[0].x, maxX = minX, minZ = targets[0].z, maxZ = minZ;
    for (const Vector3& t : targets) {
        minX = std::min(minX, t.x);
        maxX = std::max(maxX, t.x);
        minZ = std::min(minZ, t.z);
        maxZ = std::max(maxZ, t.z);
    }
    // Lanes along z unless the targets spread wider along x.
    const bool alongZ = maxZ - minZ >= maxX - minX;
    auto along = [&](const Vector3& p) { return alongZ ? p.z : p.x; };
    auto cross = [&](const Vector3& p) { return alongZ ? p.x : p.z; };
    auto point = [&](float a, float c) { return alongZ ? Vector3{c, 0.f, a} : Vector3{a, 0.f, c}; };

    const float low = alongZ ? minX : minZ;
    const float span = (alongZ ? maxX : maxZ) - low;
    const float reach = std::max(0.5f, tool.reach + tool.targetHalf - kTolerance);
    // With the default tool, reach is 3 + 2.5 - 1 = 4.5, a lane 9 m wide. A span of 10 gives
    // ceil(1.11) = 2 lanes, centred 2.5 and 7.5 from the low edge. The small subtraction keeps
    // rounding from adding a lane when the span is an exact multiple.
    const int count = std::max(1, static_cast<int>(std::ceil(span / (2.f * reach) - 1e-4f)));
    std::vector<Lane> lanes(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        lanes[static_cast<size_t>(i)].cross =
            low + span * (2.f * static_cast<float>(i) + 1.f) / (2.f * static_cast<float>(count));
    for (const Vector3& t : targets) {
        const float share = span > 0.f ? (cross(t) - low) / span : 0.f;
        // A target on the far edge has a share of 1, which would index one past the end without
        // the clamp.
        Lane& lane =
            lanes[static_cast<size_t>(std::clamp(static_cast<int>(share * static_cast<float>(count)), 0, count - 1))];
        lane.from = std::min(lane.from, along(t) - tool.targetHalf);
        lane.to = std::max(lane.to, along(t) + tool.targetHalf);
    }
    std::erase_if(lanes, [](const Lane& l) { return l.from > l.to; });

    // Begin with whichever outer lane has an end nearest to the vehicle, then work across.
    auto distance = [&](float a, float c) { return (point(a, c) - Vector3{from.x, 0.f, from.z}).magnitude(); };
    const Lane& first = lanes.front();
    const Lane& last = lanes.back();
    const float nearFirst = std::min(distance(first.from, first.cross), distance(first.to, first.cross));
    const float nearLast = std::min(distance(last.from, last.cross), distance(last.to, last.cross));
    if (nearLast < nearFirst) std::reverse(lanes.begin(), lanes.end());
    bool forward = distance(lanes.front().from, lanes.front().cross) <= distance(lanes.front().to, lanes.front().cross);

    // A turn radius of 4 gives a run-in of 10 m; at 2 or less the 6 m minimum holds.
    const float leadIn = std::max(kLeadIn, 2.f * tool.turnRadius + 2.f);
    std::vector<Vector3> waypoints;
    for (const Lane& lane : lanes) {
        const float start = forward ? lane.from - leadIn : lane.to + leadIn;
        const float end = forward ? lane.to + kRunOut : lane.from - kRunOut;
        waypoints.push_back(point(start, lane.cross));
        waypoints.push_back(point(end, lane.cross));
        forward = !forward;
    }
    return waypoints;
}

} // namespace tf
