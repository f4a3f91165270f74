#include "platform/physics/detail/BoxOverlap.h"

#include <algorithm>
#include <cmath>

namespace tf::detail {
namespace {

// Closer than this (metres) on some axis, the general test decides.
constexpr btScalar kClear = btScalar(1e-3);

} // namespace

std::optional<bool> BoxesOverlapClearly(const BoxAt& a, const BoxAt& b) {
    // The exact test sees each box as its core (half size less the margin) grown by a sphere of the margin:
    // within the full box and around the core. Cores that overlap mean the shapes do; full boxes apart on
    // an axis mean the shapes are.
    const btMatrix3x3& ra = a.pose.getBasis();
    const btMatrix3x3& rb = b.pose.getBasis();
    const btVector3 d = b.pose.getOrigin() - a.pose.getOrigin();
    const btVector3 coreA = a.half - btVector3(a.margin, a.margin, a.margin);
    const btVector3 coreB = b.half - btVector3(b.margin, b.margin, b.margin);
    btVector3 axesA[3], axesB[3];
    for (int i = 0; i < 3; ++i) {
        axesA[i] = ra.getColumn(i);
        axesB[i] = rb.getColumn(i);
    }
    auto reach = [](const btVector3(&axes)[3], const btVector3& half, const btVector3& on) {
        return half.x() * std::abs(axes[0].dot(on)) + half.y() * std::abs(axes[1].dot(on)) +
               half.z() * std::abs(axes[2].dot(on));
    };
    bool coresOverlap = true;
    auto test = [&](const btVector3& axis) {
        const btScalar length = axis.length();
        // Edges nearly parallel: the face axes already cover that direction.
        if (length < btScalar(1e-6)) return true;
        const btVector3 unit = axis / length;
        const btScalar apart = std::abs(d.dot(unit));
        if (apart - reach(axesA, a.half, unit) - reach(axesB, b.half, unit) > kClear) return false;
        if (reach(axesA, coreA, unit) + reach(axesB, coreB, unit) - apart <= kClear) coresOverlap = false;
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(axesA[i]) || !test(axesB[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(axesA[i].cross(axesB[j]))) return false;
    if (coresOverlap && coreA.x() > 0 && coreA.y() > 0 && coreA.z() > 0 && coreB.x() > 0 && coreB.y() > 0 &&
        coreB.z() > 0)
        return true;
    return std::nullopt;
}

} // namespace tf::detail
