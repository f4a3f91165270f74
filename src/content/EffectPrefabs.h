#pragma once
// EffectPrefabs: gives the farm's vehicles, machines and stations their particle effects (dust, exhaust, nitro
// flame, seeds, water, straw, mist, foam, crop streams) once the scene is built, in one place, and makes the
// batch that draws them.
namespace tf {
class Engine;
class SceneObject;
} // namespace tf

namespace tf::content {

// Every vehicle, machine, robot, wash bay and loading bay of the engine's scene, shown or hidden.
void AddFarmEffects(Engine& engine);

// The effects of one driven vehicle (a tractor or a harvester, with what it carries).
void AddVehicleEffects(SceneObject* vehicle);

} // namespace tf::content
