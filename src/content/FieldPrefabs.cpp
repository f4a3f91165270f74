#include "content/FieldPrefabs.h"

#include "content/BushGlow.h"
#include "content/FieldLookMeshes.h"
#include "content/FieldLookTween.h"
#include "content/PrefabKit.h"
#include "content/ScrubLeftovers.h"
#include "mission/PlowingScript.h"
#include "platform/art/Palette.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace tf::content {
namespace {

// Patches reach this high: the flying robot's spray zone meets them too.
constexpr float kSprayReach = 10.f;
constexpr float kWorkReach = 1.5f;
constexpr float kCutReach = 3.f;
// The field's ground slab, and how far the patches stand above the field's origin.
constexpr float kGroundFloor = 0.04f;
constexpr float kPatchLift = 0.03f;
// A look's own slab when nothing lies under it but the ground.
constexpr float kLookFloor = 0.05f;
// How far the ripe crop leans at one metre up.
constexpr float kSway = 0.05f;

// What one field's looks are drawn with: its meshes by state and its two materials (still and swaying).
struct FieldLooks {
    FieldLooks(PrefabKit& kit, LevelCrop fieldCrop)
        : meshes(fieldCrop, CurrentFieldDetail()), crop(fieldCrop), still(kit.MaterialOf(Color::white())),
          swaying(std::make_shared<Material>(Shader::Find(Shader::kSway))) {
        swaying->name = "Crop";
        swaying->SetFloat("_Sway", kSway);
    }

    // A child drawing the state's look over side x side metres, its slab floor metres high.
    SceneObject* Add(PrefabKit& kit, SceneObject* parent, std::string name, FieldState state, float side, float floor,
                     bool shown = true) {
        SceneObject* look = kit.Group(parent, std::move(name), {}, shown);
        look->AddComponent<MeshFilter>(meshes.Get(state, side, side, floor));
        const bool sways = LookOf(state, crop).sways;
        auto* renderer = look->AddComponent<MeshRenderer>(sways ? swaying : still);
        // A field casts no shadow worth its cost: the ground is flat and the crop stands on itself.
        renderer->castShadows = false;
        return look;
    }

    FieldLookMeshes meshes;
    LevelCrop crop;
    std::shared_ptr<Material> still;
    std::shared_ptr<Material> swaying;
};

// A look that grows in whenever it is shown.
FieldLookTween* GrowsIn(SceneObject* look) { return look->AddComponent<FieldLookTween>(); }

Vector3 CellPosition(const FieldGrid& grid, int column, int row) {
    return {(static_cast<float>(column) - 0.5f * static_cast<float>(grid.columns - 1)) * grid.cell, 0.f,
            (static_cast<float>(row) - 0.5f * static_cast<float>(grid.rows - 1)) * grid.cell};
}

// The patches' looks meet edge to edge, so the field reads as one piece of ground.
void AddPatch(PrefabKit& kit, FieldLooks& looks, SceneObject* field, const FieldGrid& grid, int column, int row,
              LevelTask task) {
    SceneObject* patch = kit.Group(field, "Patch" + std::to_string(row) + "_" + std::to_string(column),
                                   CellPosition(grid, column, row) + Vector3{0.f, kPatchLift, 0.f});
    patch->tag = "Patch";
    const float side = grid.cell;
    const LevelCrop crop = looks.crop;
    float reach = kWorkReach;
    SceneObject* worked = nullptr;
    switch (task) {
    case LevelTask::Plow:
    case LevelTask::Sow: {
        // Laid over the field's ground, whose relief it has to cover.
        const float floor =
            std::max(kLookFloor, kGroundFloor + ReliefHeight(StartState(task), crop) - kPatchLift + 0.02f);
        worked = looks.Add(kit, patch, "Worked", WorkedState(task), side, floor, false);
        GrowsIn(worked);
        break;
    }
    case LevelTask::Water:
        // Child 1 is the dry ground the tanker takes away.
        worked = looks.Add(kit, patch, "Watered", FieldState::Watered, side, kLookFloor, false);
        GrowsIn(worked);
        looks.Add(kit, patch, "Dry", FieldState::Dry, side, kLookFloor);
        break;
    case LevelTask::Spray:
        reach = kSprayReach;
        looks.Add(kit, patch, "Weak", FieldState::Weak, side, kLookFloor);
        GrowsIn(looks.Add(kit, patch, "Sprayed", FieldState::Healthy, side, kLookFloor, false))->from = {0.9f, 0.4f,
                                                                                                         0.9f};
        break;
    case LevelTask::Harvest: {
        reach = kCutReach;
        looks.Add(kit, patch, "Crop", FieldState::Ripe, side, kLookFloor);
        // Child 1: the stubble spreads while the cut crop goes down under the header.
        SceneObject* cut = kit.Group(patch, "Cut", {}, false);
        GrowsIn(looks.Add(kit, cut, "Stubble", FieldState::Stubble, side, kLookFloor));
        FieldLookTween* falling = GrowsIn(looks.Add(kit, cut, "Falling", FieldState::Ripe, side, kLookFloor));
        falling->from = Vector3::one();
        falling->to = {1.f, 0.05f, 1.f};
        falling->seconds = 0.35f;
        falling->hideAtEnd = true;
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
    work->workedLook = worked;
}

// The ground the patches lie on: for plowing and sowing the state the work starts from, drawn once for the whole
// field; under swapped looks plain soil of the start state's ground.
void AddGround(PrefabKit& kit, FieldLooks& looks, SceneObject* field, const Vector3& size, LevelTask task) {
    const FieldState start = StartState(task);
    if (task == LevelTask::Plow || task == LevelTask::Sow) {
        SceneObject* ground = kit.Group(field, "Soil");
        ground->AddComponent<MeshFilter>(looks.meshes.Get(start, size.x, size.z, kGroundFloor));
        ground->AddComponent<MeshRenderer>(looks.still)->castShadows = false;
        return;
    }
    kit.Part(field, "Soil", Shape::Box, {size.x, kGroundFloor, size.z}, LookOf(start, looks.crop).ground,
             {0.f, 0.5f * kGroundFloor, 0.f})
        ->GetComponent<MeshRenderer>()
        ->castShadows = false;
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
            // Low and withered: nothing like the green bushes the planer is after.
            kit.Part(group, "Tuft" + std::to_string(i), Shape::Cone, Vector3{0.55f, 0.2f, 0.55f} * k,
                     FarmPalette::dryTuft, at, {0.f, yaw, 0.f});
        }
    }
}

} // namespace

SceneObject* MakeWorkField(PrefabKit& kit, SceneObject* parent, const FieldGrid& grid, LevelTask task, LevelCrop crop) {
    SceneObject* field = kit.Group(parent, "Field", grid.center);
    FieldLooks looks(kit, crop);
    const Vector3 size{static_cast<float>(grid.columns) * grid.cell + 1.f, 0.f,
                       static_cast<float>(grid.rows) * grid.cell + 1.f};
    AddGround(kit, looks, field, size, task);
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column) AddPatch(kit, looks, field, grid, column, row, task);
    return field;
}

SceneObject* MakeBushGroup(PrefabKit& kit, SceneObject* parent, const FieldGrid& grid, int count) {
    const Vector3 size{static_cast<float>(grid.columns) * grid.cell, 0.04f, static_cast<float>(grid.rows) * grid.cell};
    kit.Part(parent, "ScrubSoil", Shape::Box, size + Vector3{2.f, 0.f, 2.f}, FarmPalette::scrub,
             grid.center + Vector3{0.f, 0.02f, 0.f});
    SceneObject* group = kit.Group(parent, "Bushes", grid.center);
    // The bushes' own material, which glows once few are left.
    auto leaves = std::make_shared<Material>(FarmPalette::bush);
    // Where a bush is knocked down the planer leaves level earth; the rest levels with the last bush.
    SceneObject* planed = kit.Group(parent, "PlanedEarth", grid.center);
    FieldLooks looks(kit, LevelCrop::Wheat);
    for (int i = 0; i < count; ++i) {
        const int column = i % grid.columns;
        const int row = i / grid.columns;
        // Each column sits a little further along the rows than the one before it.
        const Vector3 at = CellPosition(grid, column, row) +
                           Vector3{0.f, 0.f, static_cast<float>(column % 4) * grid.cell / 4.f - grid.cell * 0.375f};
        SceneObject* bush = kit.Part(group, "Bush" + std::to_string(i), Shape::Sphere, {1.7f, 1.6f, 1.7f},
                                     FarmPalette::bush, at + Vector3{0.f, 0.7f, 0.f});
        bush->GetComponent<MeshRenderer>()->SetSharedMaterial(leaves);
        bush->tag = "Bushes";
        auto* zone = bush->AddComponent<BoxCollider>();
        zone->SetSize({1.6f, 1.6f, 1.6f});
        zone->SetTrigger(true);
        SceneObject* tile =
            looks.Add(kit, planed, "Planed" + std::to_string(i), FieldState::Planed, grid.cell, kLookFloor, false);
        tile->transform().SetLocalPosition(CellPosition(grid, column, row));
        GrowsIn(tile);
        bush->AddComponent<FieldLookTrace>()->trace = tile;
    }
    AddLeftovers(kit, group, size);
    SceneObject* sweep = kit.Group(parent, "ScrubSweep", grid.center);
    sweep->AddComponent<ScrubLeftovers>()->group = group;
    auto* glow = sweep->AddComponent<BushGlow>();
    glow->group = group;
    glow->material = leaves;
    glow->base = FarmPalette::bush;
    glow->glow = ZonePalette::guide;
    return group;
}

SceneObject* MakeEffectsZone(PrefabKit& kit, SceneObject* parent, const FieldGrid& grid) {
    const Vector3 size{static_cast<float>(grid.columns) * grid.cell + 2.f, kSprayReach,
                       static_cast<float>(grid.rows) * grid.cell + 2.f};
    return kit.Zone(parent, "EffectsZone", "Effects", grid.center + Vector3{0.f, kSprayReach * 0.5f, 0.f}, size);
}

} // namespace tf::content
