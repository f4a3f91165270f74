#pragma once
// Internal: bakes gathered triangles into a navigation mesh with Recast.
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshBuildSettings.h"

#include <memory>

namespace tf {

class NavMeshData;

// The voxel bake: rasterize, keep the agent's clearance, cut regions into polygons, one Detour tile.
class NavMeshBuilder {
public:
    // The mesh, or nullptr when nothing is walkable or a step fails (logged).
    static std::unique_ptr<NavMeshData> Build(const NavGeometry& geometry, const NavMeshBuildSettings& settings);
};

} // namespace tf
