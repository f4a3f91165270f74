#pragma once
// BoxOverlap: whether two boxes overlap, answered by separating axes when the answer is clear by a margin,
// so the exact general test only runs for boxes that nearly touch.
#include <LinearMath/btTransform.h>

#include <optional>

namespace tf::detail {

// One box: half sizes (including the collision margin), the margin, and the world pose.
struct BoxAt {
    btVector3 half;
    btScalar margin;
    btTransform pose;
};

// True when the boxes clearly overlap, false when they are clearly apart, none when they are about touching.
std::optional<bool> BoxesOverlapClearly(const BoxAt& a, const BoxAt& b);

} // namespace tf::detail
