#pragma once
// How the navigation mesh is baked: voxel size and the agent it is cut for.
namespace tf {

// Bake parameters; the defaults suit a person-sized agent on farm ground.
struct NavMeshBuildSettings {
    float cellSize = 0.3f;      // horizontal voxel size, metres
    float cellHeight = 0.2f;    // vertical voxel size, metres
    float agentRadius = 0.5f;   // clearance kept from walls and ledges, metres
    float agentHeight = 2.f;    // headroom an agent needs, metres
    float agentMaxClimb = 0.4f; // highest step walked up or down, metres
    float agentMaxSlope = 45.f; // steepest walkable slope, degrees
    float minRegionArea = 4.f;  // walkable islands smaller than this are dropped, square metres
};

} // namespace tf
