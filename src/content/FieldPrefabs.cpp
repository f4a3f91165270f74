#include "content/FieldPrefabs.h"

#include "platform/art/Palette.h"
#include "content/PrefabKit.h"
#include "content/ScrubLeftovers.h"
#include "mission/PlowingScript.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

#include <cstdint>
#include <string>

namespace tf::content {
namespace {

// Patches reach this high: the flying robot's spray zone meets them too.
constexpr float kSprayReach = 10.f;
constexpr float kWorkReach = 1.5f;
constexpr float kCutReach = 3.f;

Color CropColor(LevelCrop crop) {
    switch (crop) {
    case LevelCrop::Wheat: return FarmPalette::wheat;
    case LevelCrop::Corn: return FarmPalette::corn;
    case LevelCrop::Cotton: return FarmPalette::cotton;
    }
    return FarmPalette::wheat;
}

float CropHeight(LevelCrop crop) { return crop == LevelCrop::Corn ? 2.2f : crop == LevelCrop::Cotton ? 1.0f : 1.2f; }

// The ground under the patches, the look every patch starts from.
Color BaseColor(LevelTask task) {
    switch (task) {
    case LevelTask::Sow: return FarmPalette::plowed;
    case LevelTask::Water: return FarmPalette::sown;
    default: return FarmPalette::soil;
    }
}

Vector3 CellPosition(const FieldGrid& grid, int column, int row) {
    return {(static_cast<float>(column) - 0.5f * static_cast<float>(grid.columns - 1)) * grid.cell, 0.f,
            (static_cast<float>(row) - 0.5f * static_cast<float>(grid.rows - 1)) * grid.cell};
}

void AddPatch(PrefabKit& kit, SceneObject* field, const FieldGrid& grid, int column, int row, LevelTask task,
              LevelCrop crop) {
    SceneObject* patch = kit.Group(field, "Patch" + std::to_string(row) + "_" + std::to_string(column),
                                   CellPosition(grid, column, row) + Vector3{0.f, 0.03f, 0.f});
    patch->tag = "Patch";
    const float side = grid.cell - 0.2f;
    float reach = kWorkReach;
    switch (task) {
    case LevelTask::Plow:
        kit.Look(patch, Shape::Box, {side, 0.1f, side}, FarmPalette::plowed)->SetEnabled(false);
        break;
    case LevelTask::Sow:
        kit.Look(patch, Shape::Box, {side, 0.1f, side}, FarmPalette::sown)->SetEnabled(false);
        break;
    case LevelTask::Water:
        kit.Look(patch, Shape::Box, {side, 0.1f, side}, FarmPalette::wet)->SetEnabled(false);
        kit.Part(patch, "Rows", Shape::Box, {side, 0.02f, side * 0.8f}, FarmPalette::sown, {0.f, 0.06f, 0.f});
        kit.Part(patch, "Dry", Shape::Box, {side, 0.04f, side}, FarmPalette::dry, {0.f, 0.08f, 0.f});
        break;
    case LevelTask::Spray:
        reach = kSprayReach;
        kit.Part(patch, "Weak", Shape::Box, {side, 0.6f, side}, FarmPalette::weak, {0.f, 0.3f, 0.f});
        kit.Part(patch, "Sprayed", Shape::Box, {side, 0.7f, side}, FarmPalette::healthy, {0.f, 0.35f, 0.f})
            ->SetActive(false);
        break;
    case LevelTask::Harvest: {
        reach = kCutReach;
        const float h = CropHeight(crop);
        kit.Part(patch, "Crop", Shape::Box, {side, h, side}, CropColor(crop), {0.f, h * 0.5f, 0.f});
        kit.Part(patch, "Stubble", Shape::Box, {side, 0.15f, side}, FarmPalette::stubble, {0.f, 0.075f, 0.f})
            ->SetActive(false);
        break;
    }
    default: break;
    }
    auto* zone = patch->AddComponent<BoxCollider>();
    zone->SetSize({grid.cell, reach, grid.cell});
    zone->SetCenter({0.f, reach * 0.5f, 0.f});
    zone->SetTrigger(true);
    auto* work = patch->AddComponent<PlowingScript>();
    work->Maize = crop == LevelCrop::Corn;
    work->Cotton = crop == LevelCrop::Cotton;
}

// Stones and grass tufts strewn over the scrub, scattered the same way on every build; they only draw.
void AddLeftovers(PrefabKit& kit, SceneObject* group, const Vector3& size) {
    std::uint32_t seed = 12345u;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < kScrubLeftovers; ++i) {
        const Vector3 at{(next() - 0.5f) * size.x, 0.f, (next() - 0.5f) * size.z};
        // Three sizes: parts of one size share a mesh.
        const float k = 0.8f + 0.2f * static_cast<float>((i / 2) % 3);
        const float yaw = 360.f * next();
        if (i % 2 == 0) {
            kit.Part(group, "Stone" + std::to_string(i), Shape::Sphere, Vector3{0.45f, 0.25f, 0.35f} * k,
                     FarmPalette::rock, at + Vector3{0.f, 0.08f, 0.f}, {0.f, yaw, 0.f});
        } else {
            kit.Part(group, "Tuft" + std::to_string(i), Shape::Cone, Vector3{0.5f, 0.45f, 0.5f} * k,
                     FarmPalette::grassShade, at, {0.f, yaw, 0.f});
        }
    }
}

} // namespace

SceneObject* MakeWorkField(PrefabKit& kit, SceneObject* parent, const FieldGrid& grid, LevelTask task, LevelCrop crop) {
    SceneObject* field = kit.Group(parent, "Field", grid.center);
    const Vector3 size{static_cast<float>(grid.columns) * grid.cell, 0.04f, static_cast<float>(grid.rows) * grid.cell};
    kit.Part(field, "Soil", Shape::Box, size + Vector3{1.f, 0.f, 1.f}, BaseColor(task), {0.f, 0.02f, 0.f});
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column) AddPatch(kit, field, grid, column, row, task, crop);
    return field;
}

SceneObject* MakeBushGroup(PrefabKit& kit, SceneObject* parent, const FieldGrid& grid, int count) {
    const Vector3 size{static_cast<float>(grid.columns) * grid.cell, 0.04f, static_cast<float>(grid.rows) * grid.cell};
    kit.Part(parent, "ScrubSoil", Shape::Box, size + Vector3{2.f, 0.f, 2.f}, FarmPalette::soil, grid.center + Vector3{0.f, 0.02f, 0.f});
    SceneObject* group = kit.Group(parent, "Bushes", grid.center);
    for (int i = 0; i < count; ++i) {
        const int column = i % grid.columns;
        const int row = i / grid.columns;
        // Each column sits a little further along the rows than the one before it.
        const Vector3 at = CellPosition(grid, column, row) +
                           Vector3{0.f, 0.f, static_cast<float>(column % 4) * grid.cell / 4.f - grid.cell * 0.375f};
        SceneObject* bush = kit.Part(group, "Bush" + std::to_string(i), Shape::Sphere, {1.3f, 1.3f, 1.3f},
                                     FarmPalette::bush, at + Vector3{0.f, 0.55f, 0.f});
        bush->tag = "Bushes";
        auto* zone = bush->AddComponent<BoxCollider>();
        zone->SetSize({1.2f, 1.4f, 1.2f});
        zone->SetTrigger(true);
    }
    AddLeftovers(kit, group, size);
    kit.Group(parent, "ScrubSweep", grid.center)->AddComponent<ScrubLeftovers>()->group = group;
    return group;
}

SceneObject* MakeEffectsZone(PrefabKit& kit, SceneObject* parent, const FieldGrid& grid) {
    const Vector3 size{static_cast<float>(grid.columns) * grid.cell + 2.f, kSprayReach,
                       static_cast<float>(grid.rows) * grid.cell + 2.f};
    return kit.Zone(parent, "EffectsZone", "Effects", grid.center + Vector3{0.f, kSprayReach * 0.5f, 0.f}, size);
}

} // namespace tf::content
