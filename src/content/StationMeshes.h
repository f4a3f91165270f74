#pragma once
// Station meshes: the fuel pump under its canopy, the wash bay, the market stall and the loading silo, each
// one mesh whose vertices carry the palette's colours. Ground level is y = 0; the bay a vehicle drives
// through runs along z and is left free.
#include "platform/math/Color.h"

#include <memory>

namespace tf {
class Mesh;
} // namespace tf

namespace tf::content {

// A canopy 9.5 m across on two pillars at x = +-4.5 with the pump beside the bay at x = -4.2, facing +x.
std::shared_ptr<Mesh> FuelStationMesh();
// Two striped walls at x = +-3.2, 8 m long, under a roof, with brush rollers standing against the walls.
std::shared_ptr<Mesh> WashBayMesh();
// A wooden stall along z: counter, posts, a striped awning sloping to -x and crates of the crop on show.
std::shared_ptr<Mesh> MarketStallMesh(const Color& crop);
// A price board on a post, its face (a gold coin on white) towards +z, standing on the origin.
std::shared_ptr<Mesh> PriceBoardMesh();
// The loading point's silo, its feet at the origin, with a chute sloping down towards -x.
std::shared_ptr<Mesh> LoadingSiloMesh();

} // namespace tf::content
