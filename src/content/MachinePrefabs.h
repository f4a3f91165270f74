#pragma once
// Machine prefabs: the farm machines a vehicle carries (hidden until picked up, each with its work zone),
// the standing machines the vehicle picks them up from, and the markers where they are set down again.
//
// Layouts the zone handlers rely on:
// - a stand's zone is a child of the stand; the stand's children 0 and 1 (and 2, 3 for trolleys) are its
//   looks, hidden at the pick-up;
// - a rear machine's marker holds a standard model (child 0) and a pro model (child 1), each with a parked
//   look (child 0, shown at the set-down), a drop sign (child 1, shown when the work is done) and the zone;
// - the header's and the trolley's marker hold the parked look (0), the drop sign (1), for the trolley the
//   crop piles of wheat, corn and cotton (2, 3, 4), then the zone;
// - the empty trolley's zone holds a heap group per crop (wheat, corn, cotton), each with heaps 1 to 8.
#include "platform/math/Vector3.h"

namespace tf {
class SceneObject;
class VehicleFollowCamera;
} // namespace tf

namespace tf::content {

class PrefabKit;

// The machines hitched behind a tractor, by their place in the tractor's list of carried machines.
enum class RearMachine { Planner = 0, Plow = 1, Seeder = 2, WaterTank = 3 };

// Tag of the zone where a machine is picked up and set down.
const char* MachineZoneTag(RearMachine machine);
// Tag of the header's zone: "MaizeMachine" for the corn header, "HarvestMachine" otherwise.
const char* HeaderZoneTag(bool maize);

// Carried machines (children of the tractor's mount or hitch), hidden.
SceneObject* MakeCarriedMachine(PrefabKit& kit, SceneObject* mount, RearMachine machine,
                                VehicleFollowCamera* followCam);
SceneObject* MakeEmptyTrolley(PrefabKit& kit, SceneObject* hitch);
SceneObject* MakeLoadedTrolley(PrefabKit& kit, SceneObject* hitch);
// The harvester's cutter head; the corn head runs its animation player while cutting.
SceneObject* MakeHeader(PrefabKit& kit, SceneObject* mount, bool maize);

// Standing machines, shown at the start (the pro and standard stands are chosen by the machine decider).
SceneObject* MakeMachineStand(PrefabKit& kit, SceneObject* parent, RearMachine machine, bool pro, const Vector3& at);
SceneObject* MakeHeaderStand(PrefabKit& kit, SceneObject* parent, bool maize, const Vector3& at);
SceneObject* MakeTrolleyStand(PrefabKit& kit, SceneObject* parent, bool loaded, const Vector3& at);

// Set-down markers, hidden until the work is done.
SceneObject* MakeMachineMarker(PrefabKit& kit, SceneObject* parent, RearMachine machine, const Vector3& at);
SceneObject* MakeHeaderMarker(PrefabKit& kit, SceneObject* parent, bool maize, const Vector3& at);
SceneObject* MakeTrolleyMarker(PrefabKit& kit, SceneObject* parent, const Vector3& at);

} // namespace tf::content
