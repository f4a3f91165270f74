/*
 * Wraps one Detour tile and answers path and nearest-point queries on it. The constructor loads
 * the tile, copies its bounds and prepares the query object. CalculatePath goes from points to
 * their nearest polygons, then to a corridor of polygons, then to corners. SamplePosition finds
 * the closest point within a distance, and SnapToSurface corrects only a height. The const path
 * query writes to the shared buffers polys_ and straight_, so calls on one object must not
 * overlap.
 */
#include "platform/nav/detail/NavMeshData.h"

#include "platform/engine/Log.h"

#include <DetourAlloc.h>
#include <DetourStatus.h>

#include <algorithm>
#include <cmath>

namespace tf {
namespace {
// Longest corridor and corner list a query returns; long enough to cross a level-sized mesh.
constexpr int kMaxPathPolys = 2048;
// Search nodes of the A* query.
constexpr int kMaxSearchNodes = 8192;

void ToFloats(const Vector3& v, float out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vector3 FromFloats(const float* f) { return {f[0], f[1], f[2]}; }

// Detour clamps a search box to the tile, so a point far outside can still find a polygon; check the box.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The small slack keeps rounding from rejecting a point right on the border of the box.
bool WithinBox(const float* p, const float* found, const float* halfExtents) {
    for (int i = 0; i < 3; ++i)
        if (std::fabs(found[i] - p[i]) > halfExtents[i] + 1e-4f) return false;
    return true;
}
} // namespace

NavMeshData::NavMeshData(unsigned char* tileData, int tileDataSize, const NavMeshBuildSettings& settings)
    : settings_(settings) {
    mesh_ = dtAllocNavMesh();
    // DT_TILE_FREE_DATA hands the buffer to the mesh on success, so it is then released along with
    // the mesh and must not be freed separately.
    if (!mesh_ || dtStatusFailed(mesh_->init(tileData, tileDataSize, DT_TILE_FREE_DATA))) {
        // The mesh owns the tile only once it is added.
        dtFree(tileData);
        Log::Error("Navigation mesh: the baked tile could not be loaded");
        return;
    }
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh_)->getTile(0);
    std::copy(tile->header->bmin, tile->header->bmin + 3, bmin_);
    std::copy(tile->header->bmax, tile->header->bmax + 3, bmax_);
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    if (!query || dtStatusFailed(query->init(mesh_, kMaxSearchNodes))) {
        dtFreeNavMeshQuery(query);
        Log::Error("Navigation mesh: the path query could not be set up");
        return;
    }
    // Stored only after init has succeeded; on failure the local object is freed above instead.
    query_ = query;
    polys_.resize(kMaxPathPolys);
    straight_.resize(kMaxPathPolys * 3);
}

NavMeshData::~NavMeshData() {
    // The query refers to the mesh, so it is freed first.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

int NavMeshData::polygonCount() const {
    if (!valid()) return 0;
    return static_cast<const dtNavMesh*>(mesh_)->getTile(0)->header->polyCount;
}

dtQueryFilter NavMeshData::FilterFor(int areaMask) const {
    dtQueryFilter filter;
    // Polygon flags hold one bit per area, so a mask of 5 admits areas 0 and 2, and AllAreas (-1)
    // becomes 0xffff, all sixteen.
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    return filter;
}

bool NavMeshData::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const {
    path.ClearCorners();
    if (!valid() || !Finite(source) || !Finite(target)) return false;
    const dtQueryFilter filter = FilterFor(areaMask);
    // An agent may stand anywhere within its radius of the mesh edge, and at most its height above it.
    const float near[3] = {settings_.agentRadius * 2.f, settings_.agentHeight, settings_.agentRadius * 2.f};

    float s[3], t[3], startPt[3], endPt[3];
    ToFloats(source, s);
    ToFloats(target, t);
    dtPolyRef startRef = 0, endRef = 0;
    query_->findNearestPoly(s, near, &filter, &startRef, startPt);
    if (!startRef || !WithinBox(s, startPt, near)) return false;

    query_->findNearestPoly(t, near, &filter, &endRef, endPt);
    const bool targetOnMesh = endRef != 0 && WithinBox(t, endPt, near);
    if (!targetOnMesh) {
        // Head for the mesh point nearest the target: a box around the target that holds the whole tile.
        float wide[3];
        // Measured to the farther side of the tile on each axis: for a tile from 0 to 10 and a
        // target at 14, max(14, 4) + 1 = 15, which spans -1 to 29 and holds the whole tile.
        for (int i = 0; i < 3; ++i) wide[i] = std::max(std::fabs(t[i] - bmin_[i]), std::fabs(t[i] - bmax_[i])) + 1.f;
        query_->findNearestPoly(t, wide, &filter, &endRef, endPt);
        if (!endRef) return false;
    }

    int polyCount = 0;
    const dtStatus found =
        query_->findPath(startRef, endRef, startPt, endPt, &filter, polys_.data(), &polyCount, kMaxPathPolys);
    if (dtStatusFailed(found) || polyCount == 0) return false;

    const dtPolyRef last = polys_[polyCount - 1];
    // Detour reports success even when the goal cannot be reached, setting DT_PARTIAL_RESULT and
    // ending the corridor at the polygon closest to the goal. A corridor cut off by the buffer
    // size ends at another polygon too, hence both tests.
    const bool reached = last == endRef && !dtStatusDetail(found, DT_PARTIAL_RESULT);
    float endPos[3];
    // When the corridor stops short, the end point becomes the spot on its last polygon closest to
    // endPt.
    if (last == endRef) std::copy(endPt, endPt + 3, endPos);
    else query_->closestPointOnPoly(last, endPt, endPos, nullptr);

    int cornerCount = 0;
    // Pulls the corridor tight into corner points. The first one is the start itself, which is why
    // the agent begins walking at corner 1.
    if (dtStatusFailed(query_->findStraightPath(startPt, endPos, polys_.data(), polyCount, straight_.data(), nullptr,
                                                nullptr, &cornerCount, kMaxPathPolys)))
        return false;
    path.corners.reserve(cornerCount);
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(FromFloats(&straight_[i * 3]));
    // Reaching endRef is not enough: if the target was off the mesh, endRef is only a substitute
    // for it, and the path counts as partial.
    path.status = reached && targetOnMesh ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

bool NavMeshData::SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int areaMask) const {
    // Cleared before the checks, so every false return leaves an empty hit.
    hit = NavMeshHit{};
    // Written as a negated comparison so that a NaN distance is rejected along with negative ones.
    if (!valid() || !Finite(point) || !(maxDistance >= 0.f)) return false;
    const dtQueryFilter filter = FilterFor(areaMask);
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    float p[3], nearest[3];
    ToFloats(point, p);
    dtPolyRef ref = 0;
    query_->findNearestPoly(p, extents, &filter, &ref, nearest);
    if (!ref) return false;
    const Vector3 position = FromFloats(nearest);
    const float distance = Vector3::Distance(point, position);
    // The search box reaches past the sphere: with maxDistance 2, a point 1.9 m off on both x and
    // z fits the box but is about 2.69 m away.
    if (distance > maxDistance) return false;
    unsigned char area = 0;
    mesh_->getPolyArea(ref, &area);
    hit.hit = true;
    hit.position = position;
    hit.distance = distance;
    // The area number becomes its mask bit, so area 3 gives 8.
    hit.mask = 1 << area;
    return true;
}

bool NavMeshData::SnapToSurface(Vector3& p, int areaMask) const {
    if (!valid() || !Finite(p)) return false;
    const dtQueryFilter filter = FilterFor(areaMask);
    // A narrow column, by default 0.3 m sideways and 1 m up or down, so that a floor well above or
    // below is not picked.
    const float extents[3] = {settings_.cellSize, settings_.agentHeight * 0.5f, settings_.cellSize};
    float q[3], nearest[3];
    ToFloats(p, q);
    dtPolyRef ref = 0;
    bool over = false;
    query_->findNearestPoly(q, extents, &filter, &ref, nearest, &over);
    // over means the point lies within the polygon seen from above. Without it, a point just past
    // the edge would take the height of the nearest border point.
    if (!ref || !over || !WithinBox(q, nearest, extents)) return false;
    p.y = nearest[1];
    return true;
}

} // namespace tf
