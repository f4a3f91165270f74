#pragma once
// BoxOverlap: whether a box overlaps another box or a capsule, answered by separating axes when the answer is
// clear by a margin, so the exact general test only runs for shapes that nearly touch.
#include <LinearMath/btTransform.h>

#include <optional>

namespace tf::detail {

// One box: half sizes (including the collision margin), the margin, and the world pose.
struct BoxAt {
    btVector3 half;
    btScalar margin;
    btTransform pose;
};

// One capsule: the radius, half the length of its middle segment, the axis it runs along (0 x, 1 y, 2 z)
// and the world pose.
struct CapsuleAt {
    btScalar radius;
    btScalar halfHeight;
    int axis;
    btTransform pose;
};

// True when the shapes clearly overlap, false when they are clearly apart, none when they are about touching.
std::optional<bool> BoxesOverlapClearly(const BoxAt& a, const BoxAt& b);
std::optional<bool> BoxAndCapsuleOverlapClearly(const BoxAt& box, const CapsuleAt& capsule);

} // namespace tf::detail
