#include "platform/nav/detail/NavMeshBuilder.h"

#include "platform/engine/Log.h"
#include "platform/math/Mathf.h"
#include "platform/nav/detail/NavMeshData.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <string>
#include <vector>

namespace tf {
namespace {

// Regions smaller than this merge into a neighbour, square metres.
constexpr float kMergeRegionArea = 36.f;
// Largest voxel grid baked as one tile (about 1.2 km square at 0.3 m cells); beyond it memory runs away.
constexpr long long kMaxGridCells = 4096LL * 4096LL;
// How far a simplified contour may stray from the voxel outline, cells.
constexpr float kMaxContourError = 1.3f;
// Longest polygon edge along walls, metres.
constexpr float kMaxEdgeLength = 12.f;
// Height detail: sampling step in cells and allowed error in cell heights.
constexpr float kDetailSampleCells = 6.f;
constexpr float kDetailMaxErrorCells = 1.f;

// Recast's messages go to the game log; only errors matter here.
class LogContext : public rcContext {
public:
    LogContext() : rcContext(true) {}

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR) Log::Error("Navigation bake: " + std::string(msg, static_cast<size_t>(len)));
    }
};

struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

std::unique_ptr<NavMeshData> Fail(const char* step) {
    Log::Error(std::string("Navigation mesh bake failed: ") + step);
    return nullptr;
}

// Recast area ids: 0 blocks, area n is stored as n + 1.
void SplitByArea(const NavGeometry& g, float maxSlopeDeg, std::vector<int>& walkTris,
                 std::vector<unsigned char>& walkAreas, std::vector<int>& blockTris) {
    const float minUp = std::cos(maxSlopeDeg * Mathf::Deg2Rad);
    const auto& v = g.vertices;
    for (int t = 0; t < g.triangleCount(); ++t) {
        const int* tri = &g.triangles[t * 3];
        if (g.areas[t] == NavGeometry::kBlocking) {
            blockTris.insert(blockTris.end(), tri, tri + 3);
            continue;
        }
        const Vector3 a{v[tri[0] * 3], v[tri[0] * 3 + 1], v[tri[0] * 3 + 2]};
        const Vector3 b{v[tri[1] * 3], v[tri[1] * 3 + 1], v[tri[1] * 3 + 2]};
        const Vector3 c{v[tri[2] * 3], v[tri[2] * 3 + 1], v[tri[2] * 3 + 2]};
        const Vector3 n = Vector3::Cross(b - a, c - a).normalized();
        walkTris.insert(walkTris.end(), tri, tri + 3);
        walkAreas.push_back(n.y > minUp ? static_cast<unsigned char>(g.areas[t] + 1) : RC_NULL_AREA);
    }
}

} // namespace

std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const NavGeometry& geometry, const NavMeshBuildSettings& s) {
    if (geometry.empty()) return nullptr;
    if (!(s.cellSize > 0.f) || !(s.cellHeight > 0.f) || !(s.agentHeight > 0.f) || s.agentRadius < 0.f ||
        s.agentMaxClimb < 0.f)
        return Fail("the bake settings need positive cell sizes and agent height");
    LogContext ctx;
    const int nverts = static_cast<int>(geometry.vertices.size() / 3);
    const int walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    const int walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    const int walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    const float cellArea = s.cellSize * s.cellSize;

    float bmin[3], bmax[3];
    rcCalcBounds(geometry.vertices.data(), nverts, bmin, bmax);
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(bmin[i]) || !std::isfinite(bmax[i])) return Fail("a source has non-finite coordinates");
    // Voxel tops stand above the faces they come from; starting the grid half a cell below the lowest face
    // and lowering the result by as much puts surfaces level with the lowest one (and its multiples of the
    // cell height) exactly where they are, and any other within half a cell.
    const float lift = s.cellHeight * 0.5f;
    bmin[1] -= lift;
    bmax[1] += s.agentHeight;
    int width = 0, height = 0;
    rcCalcGridSize(bmin, bmax, s.cellSize, &width, &height);
    if (static_cast<long long>(width) * height > kMaxGridCells)
        return Fail("the walkable area is too large for one tile");

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, width, height, bmin, bmax, s.cellSize, s.cellHeight))
        return Fail("heightfield");

    std::vector<int> walkTris, blockTris;
    std::vector<unsigned char> walkAreas;
    SplitByArea(geometry, s.agentMaxSlope, walkTris, walkAreas, blockTris);
    // Blockers go in last: a merged span keeps the area of whatever was rasterized first at its top.
    std::vector<unsigned char> blockAreas(blockTris.size() / 3, RC_NULL_AREA);
    if (!rcRasterizeTriangles(&ctx, geometry.vertices.data(), nverts, walkTris.data(), walkAreas.data(),
                              static_cast<int>(walkAreas.size()), *solid, walkableClimb) ||
        !rcRasterizeTriangles(&ctx, geometry.vertices.data(), nverts, blockTris.data(), blockAreas.data(),
                              static_cast<int>(blockAreas.size()), *solid, walkableClimb))
        return Fail("rasterize");

    rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *chf))
        return Fail("compact heightfield");
    solid.reset();
    if (!rcErodeWalkableArea(&ctx, walkableRadius, *chf)) return Fail("erode");
    if (!rcBuildDistanceField(&ctx, *chf)) return Fail("distance field");
    if (!rcBuildRegions(&ctx, *chf, 0, static_cast<int>(s.minRegionArea / cellArea),
                        static_cast<int>(kMergeRegionArea / cellArea)))
        return Fail("regions");

    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&ctx, *chf, kMaxContourError, static_cast<int>(kMaxEdgeLength / s.cellSize), *contours))
        return Fail("contours");
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> poly(rcAllocPolyMesh());
    if (!poly || !rcBuildPolyMesh(&ctx, *contours, DT_VERTS_PER_POLYGON, *poly)) return Fail("polygons");
    if (poly->npolys == 0) return nullptr;
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *poly, *chf, kDetailSampleCells * s.cellSize,
                                          kDetailMaxErrorCells * s.cellHeight, *detail))
        return Fail("height detail");
    if (poly->nverts >= 0xffff) return Fail("too many vertices for one tile");

    // Back from Recast ids to game areas; a polygon's flags are its area's mask bit.
    for (int i = 0; i < poly->npolys; ++i) {
        const int area = poly->areas[i] - 1;
        poly->areas[i] = static_cast<unsigned char>(area);
        poly->flags[i] = static_cast<unsigned short>(1u << area);
    }

    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.bmin[1] -= lift;
    params.bmax[1] -= lift;
    for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= lift;
    params.cs = s.cellSize;
    params.ch = s.cellHeight;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return Fail("tile data");
    auto mesh = std::make_unique<NavMeshData>(data, dataSize, s);
    if (!mesh->valid()) return nullptr;
    return mesh;
}

} // namespace tf
