#include "content/FarmPrefabs.h"

#include "content/Landscape.h"
#include "content/PrefabKit.h"
#include "content/QualityDetail.h"
#include "content/SceneryMeshes.h"
#include "platform/art/Palette.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <array>
#include <cmath>
#include <vector>

namespace tf::content {
namespace {

constexpr float kLandSize = FarmLand::kSize;
constexpr Vector3 kLandCenter = FarmLand::kCenter;
// The hills reach this far from the land's centre; fog hides where they end.
constexpr float kHillsRadius = 420.f;
// From this quality level up the hills, woods and meadow are drawn.
constexpr int kDetailQuality = 2;
// Where the levels' work happens: scenery keeps off it.
constexpr float kWorkHalfX = 52.f, kWorkNear = -34.f, kWorkFar = 92.f;
constexpr int kWoodSectors = 8;
// The edge fence stands this far inside the land's edge; the walls behind it are this thick, metres.
constexpr float kFenceInset = 1.5f;
constexpr float kEdgeWall = 0.6f;

// A repeatable number in 0..1 for the i-th scattered thing.
float Scatter(int i, int salt) {
    unsigned h = static_cast<unsigned>(i) * 2654435761u ^ static_cast<unsigned>(salt) * 40503u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xffffu) / 65535.f;
}

bool OnWorkArea(float x, float z) { return std::abs(x) < kWorkHalfX && z > kWorkNear && z < kWorkFar; }

// A drawn-only child showing a vertex-coloured mesh; wide scenery that casts no shadow is not mirrored either.
SceneObject* Scenery(PrefabKit& kit, SceneObject* parent, std::string name, std::shared_ptr<Mesh> mesh,
                     bool castShadows) {
    SceneObject* o = kit.engine().CreateObject(std::move(name), parent);
    if (!castShadows) o->SetLayer(kSceneryLayer);
    o->AddComponent<MeshFilter>(std::move(mesh));
    o->AddComponent<MeshRenderer>(kit.MaterialOf(Color::white()))->castShadows = castShadows;
    return o;
}

// A building's body for the vehicles to hit: the same box it always had, drawn by the buildings' mesh.
void BuildingBlock(PrefabKit& kit, SceneObject* farm, const char* name, const Vector3& at, const Vector3& size) {
    kit.Group(farm, name, at + Vector3{0.f, size.y * 0.5f, 0.f})->AddComponent<BoxCollider>()->SetSize(size);
}

void Ground(PrefabKit& kit, SceneObject* farm) {
    const Vector3 at = kLandCenter - Vector3{0.f, 0.5f, 0.f};
    SceneObject* ground = kit.Group(farm, "Ground", at);
    ground->SetLayer(kGroundLayer);
    ground->AddComponent<BoxCollider>()->SetSize({kLandSize, 1.f, kLandSize});
    // Drawn in the grass material (the crop mode's skin gives it its grain), its vertices shading it.
    ground->AddComponent<MeshFilter>(FarmGroundMesh(at, FarmPalette::grass));
    ground->AddComponent<MeshRenderer>(kit.MaterialOf(FarmPalette::grass))->castShadows = false;
    kit.Part(farm, "Yard", Shape::Box, {16.f, 0.02f, 14.f}, FarmPalette::road, {0.f, 0.01f, 0.f});
    kit.Part(farm, "Track", Shape::Box, {5.f, 0.02f, 80.f}, FarmPalette::road, {0.f, 0.01f, 40.f});
    kit.Part(farm, "CrossTrack", Shape::Box, {80.f, 0.02f, 5.f}, FarmPalette::road, {0.f, 0.01f, 22.f});
    kit.Part(farm, "SouthRoad", Shape::Box, {5.f, 0.02f, 30.f}, FarmPalette::road, {0.f, 0.01f, -20.f});
}

void Buildings(PrefabKit& kit, SceneObject* farm) {
    BuildingBlock(kit, farm, "Barn", {-32.f, 0.f, -12.f}, {10.f, 7.f, 8.f});
    BuildingBlock(kit, farm, "House", {30.f, 0.f, -12.f}, {8.f, 5.f, 8.f});
    BuildingBlock(kit, farm, "Shed", {-40.f, 0.f, 20.f}, {6.f, 4.f, 10.f});
    MeshBuilder b;
    // Turned so the doors face the yard; width and depth swap with the turn.
    AddGabledBuilding(b, {8.f, 7.f, 10.f}, FarmPalette::barnRed, FarmPalette::roof,
                      Placement({-32.f, 0.f, -12.f}, {0.f, -90.f, 0.f}));
    AddGabledBuilding(b, {8.f, 5.f, 8.f}, FarmPalette::wall, FarmPalette::barnRed,
                      Placement({30.f, 0.f, -12.f}, {0.f, 90.f, 0.f}));
    AddGabledBuilding(b, {10.f, 4.f, 6.f}, FarmPalette::wood, FarmPalette::roof,
                      Placement({-40.f, 0.f, 20.f}, {0.f, -90.f, 0.f}));
    AddSilo(b, 2.2f, 10.f, Placement({-36.f, 0.f, -21.f}));
    AddSilo(b, 1.8f, 8.f, Placement({-30.5f, 0.f, -20.5f}));
    // A fence round the land's edge, just inside the walls, and round the house's garden.
    const float half = kLandSize * 0.5f - kFenceInset;
    const std::array<Vector3, 4> corners{
        kLandCenter + Vector3{-half, 0.f, -half}, kLandCenter + Vector3{half, 0.f, -half},
        kLandCenter + Vector3{half, 0.f, half}, kLandCenter + Vector3{-half, 0.f, half}};
    // Each side a mesh of its own, so the sides out of view are not drawn.
    for (size_t i = 0; i < corners.size(); ++i) {
        MeshBuilder side;
        AddFence(side, corners[i], corners[(i + 1) % corners.size()]);
        Scenery(kit, farm, "Fence", side.Build("Fence"), false);
    }
    AddFence(b, {25.f, 0.f, -18.f}, {37.f, 0.f, -18.f});
    AddFence(b, {37.f, 0.f, -18.f}, {37.f, 0.f, -6.f});
    AddFence(b, {37.f, 0.f, -6.f}, {33.f, 0.f, -6.f});
    Scenery(kit, farm, "Buildings", b.Build("Buildings"), true);
}

// The tree lines that stood here before, now of three kinds; a mesh each, so the shadow pass and the draw
// distance can leave out the ones far from the camera.
void NearTrees(PrefabKit& kit, SceneObject* farm) {
    auto tree = [&](TreeKind kind, float height, float shade, const Vector3& at, float yaw) {
        MeshBuilder b;
        AddTree(b, kind, height, shade, Placement({}, {0.f, yaw, 0.f}));
        kit.Model(farm, "Tree", b.Build("Tree"), Color::white(), at);
    };
    for (int i = 0; i < 12; ++i) {
        const float t = static_cast<float>(i);
        tree(static_cast<TreeKind>(i % 3), 6.f + static_cast<float>(i % 4) * 1.5f, Scatter(i, 1),
             {-60.f + 11.f * t, 0.f, 96.f + 3.f * static_cast<float>(i % 3)}, 40.f * t);
        tree(static_cast<TreeKind>((i + 1) % 3), 5.f + static_cast<float>(i % 3) * 1.5f, Scatter(i, 2),
             {(i % 2 == 0 ? -62.f : 62.f) + static_cast<float>(i % 3), 0.f, -20.f + 9.f * t}, 25.f * t);
    }
}

// Woods on the hills, in sectors round the farm so the ones behind the camera are not drawn.
void Woods(PrefabKit& kit, SceneObject* farm, std::vector<Ref<SceneObject>>& shown) {
    std::array<MeshBuilder, kWoodSectors> sectors;
    for (int i = 0; i < 130; ++i) {
        const float angle = 6.2831853f * Scatter(i, 3);
        const float reach = kLandSize * 0.5f + 6.f + 150.f * Scatter(i, 4) * Scatter(i, 5);
        // Out along the angle to the square ring round the land.
        const float c = std::cos(angle), s = std::sin(angle);
        const float scale = reach / std::max(std::abs(c), std::abs(s));
        const float x = kLandCenter.x + c * scale * 0.98f, z = kLandCenter.z + s * scale * 0.98f;
        if (FarmLand::Contains(x, z)) continue;
        const TreeKind kind =
            Scatter(i, 6) < 0.45f ? TreeKind::Pine : (Scatter(i, 6) < 0.8f ? TreeKind::Oak : TreeKind::Birch);
        const int sector = static_cast<int>(angle / 6.2831853f * kWoodSectors) % kWoodSectors;
        AddTree(sectors[static_cast<size_t>(sector)], kind, 6.f + 7.f * Scatter(i, 7), Scatter(i, 8),
                Placement({x, LandHeight(x, z) - 0.3f, z}, {0.f, 360.f * Scatter(i, 9), 0.f}));
    }
    for (int k = 0; k < kWoodSectors; ++k)
        if (!sectors[static_cast<size_t>(k)].empty())
            shown.emplace_back(Scenery(kit, farm, "Woods", sectors[static_cast<size_t>(k)].Build("Woods"), false));
}

// Grass tufts, flowers and stones on the land the work does not reach, in four quarters.
void Meadow(PrefabKit& kit, SceneObject* farm, std::vector<Ref<SceneObject>>& shown) {
    std::array<MeshBuilder, 4> quarters;
    const Color flowers[] = {FarmPalette::flower, MachinePalette::white,
                             Blend(FarmPalette::flower, MachinePalette::red, 0.6f),
                             Blend(MachinePalette::blue, MachinePalette::white, 0.4f)};
    const float half = kLandSize * 0.5f - 3.f;
    for (int i = 0; i < 700; ++i) {
        const float x = kLandCenter.x + (Scatter(i, 10) * 2.f - 1.f) * half;
        const float z = kLandCenter.z + (Scatter(i, 11) * 2.f - 1.f) * half;
        if (OnWorkArea(x, z) || TrackCover(x, z) > 0.f) continue;
        MeshBuilder& b = quarters[(x < kLandCenter.x ? 0u : 1u) + (z < kLandCenter.z ? 0u : 2u)];
        const Placement at({x, 0.f, z}, {0.f, 360.f * Scatter(i, 12), 0.f});
        const float kind = Scatter(i, 13);
        if (kind < 0.62f) {
            AddGrassTuft(b, Scatter(i, 14), at);
        } else if (kind < 0.95f) {
            AddFlower(b, flowers[static_cast<size_t>(Scatter(i, 15) * 3.99f)], at);
        } else {
            AddRock(b, 0.5f + 1.4f * Scatter(i, 16), i, at);
        }
    }
    for (MeshBuilder& b : quarters)
        if (!b.empty()) shown.emplace_back(Scenery(kit, farm, "Meadow", b.Build("Meadow"), false));
}

} // namespace

SceneObject* MakeFarm(PrefabKit& kit, SceneObject* parent) {
    SceneObject* farm = kit.Group(parent, "Farm");
    Ground(kit, farm);
    Buildings(kit, farm);
    NearTrees(kit, farm);
    // Hills, woods and meadow are the first detail a low quality level leaves out; fog hides the edge there.
    auto* detail = farm->AddComponent<QualityDetail>();
    detail->minimumLevel = kDetailQuality;
    detail->shown.emplace_back(Scenery(kit, farm, "Hills", HillsMesh(kHillsRadius), false));
    Woods(kit, farm, detail->shown);
    Meadow(kit, farm, detail->shown);
    // Walls along the edge fence keep a runaway vehicle on the land: the fence is what the player sees stop it.
    const float inner = kLandSize * 0.5f - kFenceInset + kEdgeWall * 0.5f;
    struct Wall {
        Vector3 at, size;
    } walls[] = {{{0.f, 2.f, inner}, {kLandSize, 4.f, kEdgeWall}},
                 {{0.f, 2.f, -inner}, {kLandSize, 4.f, kEdgeWall}},
                 {{inner, 2.f, 0.f}, {kEdgeWall, 4.f, kLandSize}},
                 {{-inner, 2.f, 0.f}, {kEdgeWall, 4.f, kLandSize}}};
    for (const Wall& w : walls) {
        kit.Group(farm, "EdgeWall", kLandCenter + w.at)->AddComponent<BoxCollider>()->SetSize(w.size);
    }
    return farm;
}

} // namespace tf::content
