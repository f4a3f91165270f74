#pragma once
// Path queries and nearest-point sampling on the current engine's navigation mesh.
#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavMeshPath.h"

namespace tf {

// Static entry points; the mesh is the active scene's, baked on the first query.
class NavMesh {
public:
    // Area mask that lets every area through.
    static constexpr int AllAreas = -1;

    // Path from source to target over the areas in areaMask. False, with an invalid path, when the source is
    // not on the mesh; true with a partial path when the target cannot be reached.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
    // Nearest mesh point within maxDistance of point, in the areas of areaMask.
    static bool SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int areaMask);
    // Bakes the active scene now; false when it has nothing walkable.
    static bool Bake();
};

} // namespace tf
