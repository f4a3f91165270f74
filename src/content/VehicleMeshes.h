#pragma once
// Vehicle meshes: the bevelled bodies of the tractor and the harvester, and their treaded wheels. A body is
// two meshes: the painted panels (white, tinted by the material's paint colour) and the trim in its own
// colours (chassis, glass, lights, exhaust).
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <array>

#include <memory>

namespace tf {
class Mesh;
} // namespace tf

namespace tf::content {

struct VehicleLook {
    std::shared_ptr<Mesh> paint;
    std::shared_ptr<Mesh> trim;
};

// Body of the farm tractor: bonnet, cab with glass and a roof, exhaust, mudguards, lights. Front is +z.
VehicleLook TractorLook();
// Body of the harvester: hull, grain tank, cab, unloading spout, lights.
VehicleLook HarvesterLook();
// Body of the spraying robot: a rounded hull, visor, tank, spray bar, skids and four rotor arms whose ends are
// at RobotRotorPositions (the rotors spin, so they are meshes of their own).
VehicleLook RobotLook();
// Where the robot's rotors turn, in its body's space.
std::array<Vector3, 4> RobotRotorPositions();
// A two-bladed rotor with its hub, flat in x-z.
std::shared_ptr<Mesh> RotorMesh(float span);
// A wheel upright along y (laid on its side by the wheel poser): a tyre with lugs round its tread, a rim
// in rimColor and a hub.
std::shared_ptr<Mesh> WheelMesh(float radius, float width, const Color& rimColor);

// A copy of a body mesh with every vertex pushed out along its normal: a coat (dirt, foam) drawn over it.
std::shared_ptr<Mesh> CoatOf(const Mesh& body, float thickness);

// The paint of a tractor as the garage shows it: index 0 the farm tractor, 1 the pro tractor.
Color TractorPaint(int index);

} // namespace tf::content
