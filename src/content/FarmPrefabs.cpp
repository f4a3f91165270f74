#include "content/FarmPrefabs.h"

#include "platform/art/Palette.h"
#include "content/PrefabKit.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"

namespace tf::content {
namespace {

// The land: 240 m square around the fields, walled at its edge.
constexpr float kLandSize = 240.f;
const Vector3 kLandCenter{0.f, 0.f, 30.f};

void Building(PrefabKit& kit, SceneObject* farm, const char* name, const Vector3& at, const Vector3& size,
              const Color& walls) {
    SceneObject* building = kit.Solid(farm, name, at + Vector3{0.f, size.y * 0.5f, 0.f}, size, walls);
    kit.Part(building, "Roof", Shape::Box, {size.x + 0.6f, 0.4f, size.z + 0.6f}, FarmPalette::roof,
             {0.f, size.y * 0.5f + 0.2f, 0.f});
}

void Tree(PrefabKit& kit, SceneObject* farm, const Vector3& at, float height) {
    SceneObject* tree = kit.Group(farm, "Tree", at);
    kit.Part(tree, "Trunk", Shape::Cylinder, {0.4f, height * 0.5f, 0.4f}, FarmPalette::trunk, {0.f, height * 0.25f, 0.f});
    kit.Part(tree, "Crown", Shape::Cone, {height * 0.6f, height * 0.75f, height * 0.6f}, FarmPalette::leaves,
             {0.f, height * 0.35f, 0.f});
}

} // namespace

SceneObject* MakeFarm(PrefabKit& kit, SceneObject* parent) {
    SceneObject* farm = kit.Group(parent, "Farm");
    kit.Solid(farm, "Ground", kLandCenter - Vector3{0.f, 0.5f, 0.f}, {kLandSize, 1.f, kLandSize}, FarmPalette::grass,
              kGroundLayer);
    kit.Part(farm, "Yard", Shape::Box, {16.f, 0.02f, 14.f}, FarmPalette::road, {0.f, 0.01f, 0.f});
    kit.Part(farm, "Track", Shape::Box, {5.f, 0.02f, 80.f}, FarmPalette::road, {0.f, 0.01f, 40.f});
    kit.Part(farm, "CrossTrack", Shape::Box, {80.f, 0.02f, 5.f}, FarmPalette::road, {0.f, 0.01f, 22.f});
    kit.Part(farm, "SouthRoad", Shape::Box, {5.f, 0.02f, 30.f}, FarmPalette::road, {0.f, 0.01f, -20.f});
    Building(kit, farm, "Barn", {-32.f, 0.f, -12.f}, {10.f, 7.f, 8.f}, FarmPalette::barnRed);
    Building(kit, farm, "House", {30.f, 0.f, -12.f}, {8.f, 5.f, 8.f}, FarmPalette::wall);
    Building(kit, farm, "Shed", {-40.f, 0.f, 20.f}, {6.f, 4.f, 10.f}, FarmPalette::wood);
    for (int i = 0; i < 12; ++i) {
        const float t = static_cast<float>(i);
        Tree(kit, farm, {-60.f + 11.f * t, 0.f, 96.f + 3.f * static_cast<float>(i % 3)}, 5.f + static_cast<float>(i % 4));
        Tree(kit, farm, {(i % 2 == 0 ? -62.f : 62.f) + static_cast<float>(i % 3), 0.f, -20.f + 9.f * t},
             4.f + static_cast<float>(i % 3));
    }
    // Walls at the edge of the land keep a runaway vehicle on it.
    const float half = kLandSize * 0.5f;
    struct Wall {
        Vector3 at, size;
    } walls[] = {{{0.f, 2.f, half}, {kLandSize, 4.f, 1.f}},
                 {{0.f, 2.f, -half}, {kLandSize, 4.f, 1.f}},
                 {{half, 2.f, 0.f}, {1.f, 4.f, kLandSize}},
                 {{-half, 2.f, 0.f}, {1.f, 4.f, kLandSize}}};
    for (const Wall& w : walls) {
        kit.Group(farm, "EdgeWall", kLandCenter + w.at)->AddComponent<BoxCollider>()->SetSize(w.size);
    }
    return farm;
}

} // namespace tf::content
