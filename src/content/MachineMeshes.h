#pragma once
// Machine meshes: each farm machine as one bevelled mesh in its paint, steel and rubber, recognisable by its
// outline (planer blade, plow shares, seeder hopper, water tank, trolley sides, cutter head), and the crop
// heaps that fill a trolley. Colours are in the vertices, so a machine is one draw call in a white material.
#include "content/MachinePrefabs.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <memory>

namespace tf {
class Mesh;
} // namespace tf

namespace tf::content {

// A rear machine drawn with its hitch at the origin and the machine behind it (-z), wheels on the ground.
std::shared_ptr<Mesh> RearMachineMesh(RearMachine machine, const Color& paint);
// The planer's levelling blade alone, centred on the origin (the carried planer hides it on its own).
std::shared_ptr<Mesh> PlanerBladeMesh();
// The planer's frame and drawbar, placed relative to its blade.
std::shared_ptr<Mesh> PlanerFrameMesh(const Color& paint);
// The trolley: a planked bed with slatted sides, tail board, mudguards, drawbar forward (+z), two wheels.
std::shared_ptr<Mesh> TrolleyMesh();
// A cutter head in the head's space, across x with the cutting edge forward (+z): a trough with side
// shields, cutter bar and auger; the corn head has pointed snouts. With a reel (grain heads only) the reel is drawn in
// place; the harvester's own head leaves it out and turns a ReelMesh instead.
std::shared_ptr<Mesh> HeaderMesh(bool maize, const Color& paint, bool withReel);
// The reel of a grain head: bats on arms round a shaft along x, centred on the origin.
std::shared_ptr<Mesh> ReelMesh();
// Where the grain reel turns, in the head's space.
Vector3 ReelPosition();
// A rounded mound of crop of the full size (x, y, z), standing on the origin.
std::shared_ptr<Mesh> CropMoundMesh(const Color& crop, const Vector3& size);

// The loaded trolley's sacks, in the trolley's space (bed top at y = 1).
std::shared_ptr<Mesh> SackLoadMesh();
// A slatted wooden crate of the full size, centred on the origin.
std::shared_ptr<Mesh> CrateMesh(const Vector3& size);
// A stand's sign: a post with a board in the machine's paint, standing on the origin.
std::shared_ptr<Mesh> StandSignMesh(const Color& paint);

// One heap of the trolley's load: where it stands on the bed (its foot) and its size.
struct TrolleyHeap {
    Vector3 foot;
    Vector3 size;
};
// The heap shown as the load reaches heap number n (1 to 8): the first ones cover the bed, the later ones
// pile up in the middle, so the load rises as it grows.
TrolleyHeap TrolleyHeapAt(int n);
// The top of the load above the bed once n heaps are in (0: an empty bed).
float TrolleyLoadTop(int heaps);

} // namespace tf::content
