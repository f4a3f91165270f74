#include "platform/physics/detail/BoxOverlap.h"

#include <algorithm>
#include <cmath>

namespace tf::detail {
namespace {

// Closer than this (metres) on some axis, the general test decides.
constexpr btScalar kClear = btScalar(1e-3);

struct Verdict {
    bool apart = false;       // the full boxes are apart by more than kClear on some axis
    bool coresOverlap = true; // the cores overlap by more than kClear on every axis
};

// Separating axes of two boxes, each given as its full and its core half sizes.
Verdict Separate(const btTransform& pa, const btVector3& fullA, const btVector3& coreA, const btTransform& pb,
                 const btVector3& fullB, const btVector3& coreB) {
    const btVector3 d = pb.getOrigin() - pa.getOrigin();
    btVector3 axesA[3], axesB[3];
    for (int i = 0; i < 3; ++i) {
        axesA[i] = pa.getBasis().getColumn(i);
        axesB[i] = pb.getBasis().getColumn(i);
    }
    auto reach = [](const btVector3(&axes)[3], const btVector3& half, const btVector3& on) {
        return half.x() * std::abs(axes[0].dot(on)) + half.y() * std::abs(axes[1].dot(on)) +
               half.z() * std::abs(axes[2].dot(on));
    };
    Verdict v;
    auto test = [&](const btVector3& axis) {
        const btScalar length = axis.length();
        // Edges nearly parallel: the face axes already cover that direction.
        if (length < btScalar(1e-6)) return true;
        const btVector3 unit = axis / length;
        const btScalar apart = std::abs(d.dot(unit));
        if (apart - reach(axesA, fullA, unit) - reach(axesB, fullB, unit) > kClear) return false;
        if (reach(axesA, coreA, unit) + reach(axesB, coreB, unit) - apart <= kClear) v.coresOverlap = false;
        return true;
    };
    bool separated = false;
    for (int i = 0; i < 3 && !separated; ++i) separated = !test(axesA[i]) || !test(axesB[i]);
    for (int i = 0; i < 3 && !separated; ++i)
        for (int j = 0; j < 3 && !separated; ++j) separated = !test(axesA[i].cross(axesB[j]));
    v.apart = separated;
    return v;
}

bool Positive(const btVector3& v) { return v.x() > 0 && v.y() > 0 && v.z() > 0; }

} // namespace

std::optional<bool> BoxesOverlapClearly(const BoxAt& a, const BoxAt& b) {
    // The exact test sees each box as its core (half size less the margin) grown by a sphere of the margin:
    // within the full box and around the core. Cores that overlap mean the shapes do; full boxes apart on
    // an axis mean the shapes are.
    const btVector3 coreA = a.half - btVector3(a.margin, a.margin, a.margin);
    const btVector3 coreB = b.half - btVector3(b.margin, b.margin, b.margin);
    const Verdict v = Separate(a.pose, a.half, coreA, b.pose, b.half, coreB);
    if (v.apart) return false;
    if (v.coresOverlap && Positive(coreA) && Positive(coreB)) return true;
    return std::nullopt;
}

std::optional<bool> BoxAndCapsuleOverlapClearly(const BoxAt& box, const CapsuleAt& capsule) {
    // The capsule lies within the box around it; that box apart from this one means the capsule is.
    btVector3 around(capsule.radius, capsule.radius, capsule.radius);
    around[capsule.axis] += capsule.halfHeight;
    const btVector3 core = box.half - btVector3(box.margin, box.margin, box.margin);
    if (Separate(box.pose, box.half, core, capsule.pose, around, btVector3(0, 0, 0)).apart) return false;
    // A point of the capsule's middle segment well inside the box's core means they overlap.
    if (!Positive(core)) return std::nullopt;
    btVector3 along(0, 0, 0);
    along[capsule.axis] = capsule.halfHeight;
    for (const btScalar t : {btScalar(-1), btScalar(0), btScalar(1)}) {
        const btVector3 local = box.pose.invXform(capsule.pose * (along * t));
        if (std::abs(local.x()) < core.x() - kClear && std::abs(local.y()) < core.y() - kClear &&
            std::abs(local.z()) < core.z() - kClear)
            return true;
    }
    return std::nullopt;
}

} // namespace tf::detail
