#pragma once
// Internal: one baked Detour tile with its query object; the nav facade's only view of Detour.
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavMeshPath.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <vector>

namespace tf {

// A queryable navigation mesh. Polygon flags hold the bit of the polygon's area, so area masks filter directly.
class NavMeshData {
public:
    // Takes the tile made by dtCreateNavMeshData (freed here in every case); check valid() afterwards.
    NavMeshData(unsigned char* tileData, int tileDataSize, const NavMeshBuildSettings& settings);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    bool valid() const { return query_ != nullptr; }
    int polygonCount() const;

    // False (status invalid) when the source is not on the mesh; partial when the target cannot be reached.
    bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const;
    bool SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int areaMask) const;
    // Moves p to the mesh surface when it stands over a polygon within half an agent height.
    bool SnapToSurface(Vector3& p, int areaMask) const;

private:
    dtQueryFilter FilterFor(int areaMask) const;

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    NavMeshBuildSettings settings_;
    float bmin_[3] = {0, 0, 0};
    float bmax_[3] = {0, 0, 0};
    // Scratch for path queries, kept to avoid an allocation per query.
    mutable std::vector<dtPolyRef> polys_;
    mutable std::vector<float> straight_;
};

} // namespace tf
