#pragma once
// WorkTarget: the piece of field work the guide sends a driver to while a machine is at work: a bush for the
// planer, a patch still to work for a plow, seeder, water tank, sprayer or header. Of those left it takes one
// ahead of the vehicle and either within the machine's reach to the side or outside both of its turning circles
// at the speed it goes, so the driver can steer onto it instead of circling it; the cheapest way there (distance plus the turn to face it) wins, and a chosen
// one stays chosen until it is gone, out of reach, or another is clearly cheaper.
#include "platform/math/Vector3.h"

#include <span>

namespace tf {

class SceneObject;

// The index of the candidate (ground points) to send a vehicle at `at` heading along `forward` to, that turns
// no tighter than turnRadius and whose machine reaches `reach` metres to either side; one out of reach only
// when none is in reach; -1 when there are none. kept: the index chosen last time, or -1.
int PickReachable(const Vector3& at, const Vector3& forward, float turnRadius, float reach,
                  std::span<const Vector3> candidates, int kept = -1);

// While this vehicle's machine is at work and work is left: where to head for.
bool WorkTarget(const SceneObject& vehicle, Vector3& at);

} // namespace tf
