#pragma once
// Scenery meshes: the farm's buildings, trees, rocks, grass and flowers, each added into a MeshBuilder at a
// placement so a whole stretch of scenery becomes one mesh. Ground level is y = 0 of the placement.
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace tf {
class MeshBuilder;
struct Placement;
} // namespace tf

namespace tf::content {

// The kinds of tree the farm grows.
enum class TreeKind { Pine, Oak, Birch };

// A barn or a house: walls of size with a pitched roof and gables over them, a door on the -z face.
void AddGabledBuilding(MeshBuilder& b, const Vector3& size, const Color& walls, const Color& roof, const Placement& at);
// A grain silo: a ribbed drum with a domed cap.
void AddSilo(MeshBuilder& b, float radius, float height, const Placement& at);
// A tree of a kind and height; shade (0..1) varies its leaves' colour.
void AddTree(MeshBuilder& b, TreeKind kind, float height, float shade, const Placement& at);
// A lumpy grey stone about size metres across; seed varies its shape.
void AddRock(MeshBuilder& b, float size, int seed, const Placement& at);
// A tuft of a few grass blades.
void AddGrassTuft(MeshBuilder& b, float shade, const Placement& at);
// A flower on a stem with a head of the colour.
void AddFlower(MeshBuilder& b, const Color& head, const Placement& at);
// A sandy shore round a pond of waterRadius, sloping down into the grass, with pebbles on it.
void AddPondShore(MeshBuilder& b, float waterRadius);
// A wooden post-and-rail fence along the segment from a to b (ground points).
void AddFence(MeshBuilder& b, const Vector3& from, const Vector3& to);

// A colour a fraction t of the way to another (rgb and alpha).
Color Blend(const Color& a, const Color& b, float t);

} // namespace tf::content
