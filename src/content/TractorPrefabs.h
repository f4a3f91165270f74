#pragma once
// Vehicle prefabs: the two tractors (standard yellow, pro red), the two harvesters and the two spraying robots,
// each hidden, standing in the yard at the origin facing +z.
//
// A tractor's children 0 and 1 are its machine mount and trolley mount (the parts the zone handler snaps
// after a pick-up); the mount carries the planer, plow, seeder and water tanker, the trolley mount a hitch
// with the empty and the loaded trolley, so that the trolley's zone sits four levels below the tractor's
// body. The tractor's root (tag "Player") carries the body, the chassis collider and the zone handler.
#include <string>

namespace tf {
class SceneObject;
class VehicleFollowCamera;
} // namespace tf

namespace tf::content {

class PrefabKit;

SceneObject* MakeTractor(PrefabKit& kit, SceneObject* parent, std::string name, bool pro,
                         VehicleFollowCamera* followCam);
// The harvester carries the grain head and the corn head (its machines 0 and 1) in front.
SceneObject* MakeHarvester(PrefabKit& kit, SceneObject* parent, std::string name, bool pro);
// The robot flies with the drive controls; its "Spray" zone under it carries the spray effect.
SceneObject* MakeRobot(PrefabKit& kit, SceneObject* parent, std::string name, bool pro);

} // namespace tf::content
