/*
 * Generates the flat farm ground and the hills round it as meshes, together with the noise, height
 * and track functions they are sampled from. Hash gives each lattice corner a value, ValueNoise
 * blends four of them, and both LandHeight and the colouring build on that noise. The track table
 * feeds two places: TrackCover tints the ground as dirt, and GroundLines puts grid lines on the
 * same edges, so changing a rectangle moves both together. No random state is kept, so equal
 * arguments give equal results.
 */
#include "content/Landscape.h"

#include "content/SceneryMeshes.h"
#include "platform/art/Palette.h"
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tf::content {
namespace {

constexpr float kGroundCell = 6.f;
constexpr float kHillCell = 20.f;
constexpr float kTrackRim = 1.5f;  // metres over which a track fades into the grass
constexpr float kHillRise = 110.f; // metres outside the land over which the hills come up to full height

// Negative coordinates turn into large unsigned values and the products wrap, which is well
// defined for unsigned, so cells on both sides of zero work alike. The low 16 bits over 65535 give
// 0..1 with both ends possible.
float Hash(int x, int z) {
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(z) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.f;
}

// Eases 0..1 onto 0..1 with no slope at either end: 0.25 gives 0.0625 * 2.5, about 0.156, while
// 0.5 stays 0.5. It does not clamp, so callers must pass a value already in range.
float Smooth(float t) { return t * t * (3.f - 2.f * t); }

// The dirt tracks as rectangles on the ground: centre x, z and half extents.
struct Rect {
    float x, z, halfX, halfZ;
};
constexpr Rect kTracks[] = {
    {0.f, 0.f, 8.f, 7.f},     // the yard
    {0.f, 40.f, 2.5f, 40.f},  // the track north to the fields
    {0.f, 22.f, 40.f, 2.5f},  // the cross track
    {0.f, -20.f, 2.5f, 15.f}, // the road south
};

// Grass, mottled with lighter, darker and dry patches; the tracks worn into it.
Color GroundColor(float x, float z) {
    // The first noise varies over about 33 m (1 / 0.03) and the second over about 6 m, giving
    // broad shading with finer detail on top.
    const float big = ValueNoise(x * 0.03f, z * 0.03f);
    const float small = ValueNoise(x * 0.17f + 31.f, z * 0.17f - 7.f);
    Color grass = Blend(FarmPalette::grass, FarmPalette::grassShade, Smooth(big) * 0.8f);
    // Dry grass shows only where the fine noise passes 0.55, and covers at most 0.45 * 0.9, about
    // 0.4.
    grass = Blend(grass, FarmPalette::stubble, std::max(0.f, small - 0.55f) * 0.9f);
    const float track = TrackCover(x, z);
    // Tyre-worn middle is lighter than the edges.
    Color dirt = Blend(FarmPalette::road, FarmPalette::soil, 0.35f * small);
    return Blend(grass, dirt, track);
}

} // namespace

bool FarmLand::Contains(float x, float z) {
    const float half = kSize * 0.5f;
    return std::abs(x - kCenter.x) <= half && std::abs(z - kCenter.z) <= half;
}

float ValueNoise(float x, float z) {
    // Rounding down instead of towards zero keeps cells even across the origin: x = -0.3 falls in
    // cell -1, 0.7 of the way across.
    const float fx = std::floor(x), fz = std::floor(z);
    const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
    // Easing the fractions flattens the slope at cell borders, so the lattice does not show as
    // creases.
    const float tx = Smooth(x - fx), tz = Smooth(z - fz);
    const float a = Hash(ix, iz), b = Hash(ix + 1, iz), c = Hash(ix, iz + 1), d = Hash(ix + 1, iz + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz;
}

float LandHeight(float x, float z) {
    const float half = FarmLand::kSize * 0.5f;
    // The larger axis distance is used because the land is square; it is zero or less on the land,
    // edges included.
    const float outside = std::max(std::abs(x - FarmLand::kCenter.x), std::abs(z - FarmLand::kCenter.z)) - half;
    if (outside <= 0.f) return 0.f;
    // The eased rise starts with no slope, so the hills leave the flat land without a step. At 55
    // m outside, 55 / 110 = 0.5 and the hills stand at half height.
    const float rise = Smooth(std::min(outside / kHillRise, 1.f));
    // The weights add up to 1, so hills stays in 0..1 and the full height lies between 3 and 25 m.
    const float hills = 0.55f * ValueNoise(x * 0.012f, z * 0.012f) + 0.3f * ValueNoise(x * 0.03f + 5.f, z * 0.03f) +
                        0.15f * ValueNoise(x * 0.07f, z * 0.07f + 11.f);
    return rise * (3.f + 22.f * hills);
}

float TrackCover(float x, float z) {
    float cover = 0.f;
    for (const Rect& r : kTracks) {
        // Full inside the rectangle, fading out over a metre and a half past its edge.
        const float dx = std::abs(x - r.x) - r.halfX, dz = std::abs(z - r.z) - r.halfZ;
        const float outside = std::max(dx, dz);
        // Inside a rectangle outside is negative and the clamp holds cover at 1. At x = 3.25, z =
        // 40 the north track is 0.75 m away, so cover is 0.5. Taking the maximum keeps crossing
        // tracks from adding up.
        cover = std::max(cover, std::clamp(1.f - outside / kTrackRim, 0.f, 1.f));
    }
    return cover;
}

namespace {

// Grid lines along one axis: every kGroundCell metres, plus the edges of every track and of its soft rim, so the
// tracks' edges fall on grid lines and stay crisp on a coarse grid.
std::vector<float> GroundLines(float centre, bool alongX) {
    const float half = FarmLand::kSize * 0.5f;
    std::vector<float> lines;
    for (float d = -half; d <= half + 0.01f; d += kGroundCell) lines.push_back(centre + d);
    for (const Rect& r : kTracks) {
        const float c = alongX ? r.x : r.z, h = alongX ? r.halfX : r.halfZ;
        for (float edge : {h, h + kTrackRim})
            for (float side : {-1.f, 1.f}) lines.push_back(c + side * edge);
    }
    // The thinning below compares each line only with the last one kept, so it needs ascending
    // order.
    std::sort(lines.begin(), lines.end());
    std::vector<float> kept;
    for (float v : lines) {
        if (std::abs(v - centre) > half) continue;
        // Merges coinciding lines, which would give faces without area: along z, 0 is both a
        // regular line and the start of the north track.
        if (!kept.empty() && v - kept.back() < 0.4f) continue;
        kept.push_back(v);
    }
    // Closes the grid at the far edge if the thinning dropped that line.
    if (kept.back() < centre + half) kept.push_back(centre + half);
    return kept;
}

} // namespace

std::shared_ptr<Mesh> FarmGroundMesh(const Vector3& origin, const Color& base) {
    const std::vector<float> xs = GroundLines(FarmLand::kCenter.x, true), zs = GroundLines(FarmLand::kCenter.z, false);
    const float half = FarmLand::kSize * 0.5f;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    for (float z : zs)
        for (float x : xs) {
            // Only positions are relative to origin; colour and uv use the ground point itself, so
            // moving the origin does not shift the pattern.
            vertices.push_back(Vector3{x, 0.f, z} - origin);
            uv.push_back({(x - FarmLand::kCenter.x + half) / FarmLand::kSize,
                          (z - FarmLand::kCenter.z + half) / FarmLand::kSize});
            const Color c = GroundColor(x, z);
            // Dividing by base cancels the material's colour when the two are multiplied, so no
            // channel of base may be zero.
            colors.push_back({c.r / base.r, c.g / base.g, c.b / base.b, 1.f});
        }
    std::vector<std::uint32_t> triangles;
    const auto row = static_cast<std::uint32_t>(xs.size());
    for (std::uint32_t j = 0; j + 1 < zs.size(); ++j)
        for (std::uint32_t i = 0; i + 1 < row; ++i) {
            const std::uint32_t a = j * row + i;
            // Clockwise seen from above (left-handed, y up): a, a + row, a + 1.
            triangles.insert(triangles.end(), {a, a + row, a + 1, a + 1, a + row, a + row + 1});
        }
    std::vector<Vector3> normals(vertices.size(), Vector3::up());
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "FarmGround";
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::shared_ptr<Mesh> HillsMesh(float radius) {
    // Rounds up to whole cells, so the grid reaches at least radius: 405 gives 41 cells, 42 points
    // a side and a start of -410.
    const int n = static_cast<int>(std::ceil(radius * 2.f / kHillCell)) + 1;
    const float start = -kHillCell * static_cast<float>(n - 1) * 0.5f;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    const Color far = Blend(FarmPalette::grass, SkyPalette::fog, 0.25f);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const float x = FarmLand::kCenter.x + start + kHillCell * static_cast<float>(i);
            const float z = FarmLand::kCenter.z + start + kHillCell * static_cast<float>(j);
            const float h = LandHeight(x, z);
            vertices.push_back({x, h, z});
            uv.push_back({x / FarmLand::kSize, z / FarmLand::kSize});
            const float mottle = ValueNoise(x * 0.02f, z * 0.02f);
            colors.push_back(Blend(Blend(FarmPalette::grass, far, std::min(h / 30.f, 1.f)), FarmPalette::grassShade,
                                   Smooth(mottle) * 0.8f));
        }
    std::vector<std::uint32_t> triangles;
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            const auto a = static_cast<std::uint32_t>(j * n + i);
            const auto row = static_cast<std::uint32_t>(n);
            bool onLand = true;
            for (std::uint32_t k : {a, a + 1, a + row, a + row + 1})
                onLand = onLand && FarmLand::Contains(vertices[k].x, vertices[k].z);
            // Only cells with all four corners on the land are left out; one that straddles the
            // edge stays, so no gap opens there.
            if (onLand) continue;
            triangles.insert(triangles.end(), {a, a + row, a + 1, a + 1, a + row, a + row + 1});
        }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Hills";
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles));
    // Unlike the flat ground, the slopes need normals worked out from the faces, so this comes
    // after the triangles are set.
    mesh->RecalculateNormals();
    return mesh;
}

} // namespace tf::content
