/*
 * Gives a finished farm its particle effects. AddFarmEffects searches the scene for vehicles,
 * robots, wash points and loading bays, so it has to run after they are built. Effects come about
 * in two ways: Emitter creates new ones, which VehicleEffects or WorkEffect are then pointed at,
 * while Dress only changes the look of effect objects that other scripts already show and hide.
 * Run it once per scene, because each pass over a vehicle adds new emitters and another
 * VehicleEffects.
 */
#include "content/EffectPrefabs.h"

#include "content/EffectLooks.h"
#include "content/EffectVehicle.h"
#include "content/EffectWork.h"
#include "content/MachinePrefabs.h"
#include "mission/TriggerObject.h"
#include "mission/TriggerObjectWithRobot.h"
#include "mission/WashPointScript.h"
#include "platform/art/Palette.h"
#include "platform/engine/Engine.h"
#include "platform/packages/VehicleController.h"
#include "platform/render/ParticleBatch.h"
#include "platform/render/ParticleSystem.h"

#include <string_view>

namespace tf::content {
namespace {

// Tops of the exhaust stacks, where the puffs and the nitro flame come out.
constexpr Vector3 kTractorStack{0.33f, 2.8f, 1.45f};
constexpr Vector3 kHarvesterStack{-0.8f, 4.65f, -2.4f};
// Where the harvester blows its chopped straw out, behind and above the engine.
constexpr Vector3 kStrawSpout{0.f, 2.2f, -3.1f};
// Under the seeder's coulters and along the tanker's spray bar, in the machine's space.
constexpr Vector3 kCoulters{0.f, 0.35f, -1.65f};
constexpr Vector3 kSprayBar{0.f, 0.55f, -3.5f};
// Behind the planer's leveller, in the planer's own space.
constexpr Vector3 kLeveller{0.f, 0.1f, -0.4f};

// The position is in the parent's space, so the emitter rides along with the vehicle or machine.
// Emission is the starting strength: 0 keeps it silent until a script raises it, and only the
// exhaust starts above that.
ParticleSystem* Emitter(SceneObject* parent, const char* name, const Vector3& at, const ParticleLook& look,
                        float emission) {
    SceneObject* object = parent->engine().CreateObject(name, parent);
    object->transform().SetLocalPosition(at);
    auto* particles = object->AddComponent<ParticleSystem>();
    particles->look = look;
    particles->emission = emission;
    return particles;
}

// An effect object the scripts already show and hide: it takes this look.
void Dress(SceneObject* effect, const ParticleLook& look) {
    // An empty reference, or an object without particles, is passed over, so callers need not
    // check first.
    if (!effect) return;
    if (auto* particles = effect->GetComponent<ParticleSystem>()) particles->look = look;
}

// The machine's work zone runs this effect while it sweeps the field.
void WorkOn(SceneObject* zoneObject, ParticleSystem* effect) {
    if (!zoneObject || !effect) return;
    // An existing WorkEffect is reused, so a zone has one effect and a later call replaces the
    // earlier one.
    auto* work = zoneObject->GetComponent<WorkEffect>();
    if (!work) work = zoneObject->AddComponent<WorkEffect>();
    work->effect = effect;
}

// Accepts null and returns null when there is no such child, so lookups can be passed straight to
// WorkOn or Dress, which ignore null.
SceneObject* Child(SceneObject* object, std::string_view name) {
    Transform* t = object ? object->transform().Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void AddCarriedEffects(TriggerObject& zones) {
    // AttachMachines is indexed by the RearMachine value, so the list's order must follow that
    // enum. A short list or an empty slot gives null, and that machine gets no effect.
    auto machine = [&](RearMachine m) -> SceneObject* {
        const auto i = static_cast<size_t>(m);
        return i < zones.AttachMachines.size() ? zones.AttachMachines[i].get() : nullptr;
    };
    if (SceneObject* planer = machine(RearMachine::Planner)) {
        ParticleLook look = EffectLooks::SoilDust();
        // Planing dust starts in the planed colour instead of soil; the look already fades to that
        // same colour, so only the alpha changes over its life.
        look.startColor = {FarmPalette::planed.r, FarmPalette::planed.g, FarmPalette::planed.b, 0.6f};
        // The planer object is itself the work zone, unlike the seeder and the tank, whose zone is
        // a child named "WorkZone".
        WorkOn(planer, Emitter(planer, "PlaningDust", kLeveller, look, 0.f));
    }
    if (SceneObject* seeder = machine(RearMachine::Seeder))
        WorkOn(Child(seeder, "WorkZone"), Emitter(seeder, "FallingSeeds", kCoulters, EffectLooks::Seeds(), 0.f));
    if (SceneObject* tank = machine(RearMachine::WaterTank))
        WorkOn(Child(tank, "WorkZone"), Emitter(tank, "WaterSpray", kSprayBar, EffectLooks::WaterSpray(), 0.f));
}

} // namespace

void AddVehicleEffects(SceneObject* vehicle) {
    auto* car = vehicle ? vehicle->GetComponent<VehicleController>() : nullptr;
    if (!car) return;
    ParticleBatch::Ensure(vehicle->engine());
    const VehicleTuning& t = car->tuning;
    // A "HeaderMount" child is what marks a harvester. It decides the stack position and how
    // AttachMachines is read below: as headers here, as rear machines on a tractor.
    const bool harvester = Child(vehicle, "HeaderMount") != nullptr;
    auto* effects = vehicle->AddComponent<VehicleEffects>();
    effects->controller = car;
    for (int side = 0; side < 2; ++side) {
        // Side 0 is the left wheel, at negative x. The dust is born behind the axle by 0.6 of the
        // wheel radius: 0.54 m for a radius of 0.9.
        const float x = (side == 0 ? -1.f : 1.f) * t.rearHalfTrack;
        effects->wheelDust[static_cast<size_t>(side)] = Emitter(
            vehicle, "WheelDust", {x, 0.15f, t.rearAxle - t.rearWheelRadius * 0.6f}, EffectLooks::WheelDust(), 0.f);
    }
    const Vector3 stack = harvester ? kHarvesterStack : kTractorStack;
    effects->exhaust = Emitter(vehicle, "ExhaustPuffs", stack, EffectLooks::Exhaust(), VehicleEffects::kIdleExhaust);
    effects->flame = Emitter(vehicle, "NitroFlame", stack, EffectLooks::NitroFlame(), 0.f);

    auto* zones = vehicle->GetComponent<TriggerObject>();
    // A vehicle without zones keeps its wheel dust, exhaust and flame; everything below hangs on
    // the zones.
    if (!zones) return;
    Dress(zones->coinEffect.get(), EffectLooks::CoinSparkle());
    if (harvester) {
        ParticleSystem* straw = Emitter(vehicle, "StrawSpout", kStrawSpout, EffectLooks::Straw(), 0.f);
        // All headers share the one spout, so whichever cutter is working blows straw from the
        // same place.
        for (const Ref<SceneObject>& header : zones->AttachMachines) WorkOn(Child(header.get(), "CutterZone"), straw);
        return;
    }
    AddCarriedEffects(*zones);
    // The two dust effects the field's zone shows while the plow works.
    ParticleLook plowDust = EffectLooks::SoilDust();
    // Each emitter gets half the rate and half the limit, so the pair together matches one full
    // soil dust: 11 a second and 14 particles each, against 22 and 28.
    plowDust.birthBox.x = 1.6f;
    plowDust.maxParticles = plowDust.maxParticles / 2;
    plowDust.rate *= 0.5f;
    for (const Ref<SceneObject>& dust : zones->AttachMachinesEffects) {
        Dress(dust.get(), plowDust);
        if (auto* particles = dust ? dust->GetComponent<ParticleSystem>() : nullptr)
            effects->workDust.push_back(particles);
    }
}

void AddFarmEffects(Engine& engine) {
    ParticleBatch::Ensure(engine);
    // Inactive objects are included here and in the searches below; otherwise anything hidden now
    // would appear later without its effects.
    for (VehicleController* car : engine.FindObjectsOfType<VehicleController>(/*includeInactive=*/true))
        AddVehicleEffects(car->gameObject());
    for (TriggerObjectWithRobot* robot : engine.FindObjectsOfType<TriggerObjectWithRobot>(true))
        Dress(robot->Particles.get(), EffectLooks::Mist());
    // A jet's side is read from its local x: negative is the left and sprays right, while 0 counts
    // as the right.
    for (WashPointScript* wash : engine.FindObjectsOfType<WashPointScript>(true))
        for (const Ref<SceneObject>& jet : wash->ParticlesOn)
            if (SceneObject* j = jet.get())
                Dress(j, EffectLooks::Foam(j->transform().localPosition().x < 0.f ? -1.f : 1.f));
    for (SceneObject* bay : engine.FindGameObjectsWithTag("LoadingBay", true)) {
        // The names must match the bay's children; a chute that is not found is skipped.
        for (auto [name, crop] : {std::pair{"WheatChute", LevelCrop::Wheat}, std::pair{"CornChute", LevelCrop::Corn},
                                  std::pair{"CottonChute", LevelCrop::Cotton}})
            Dress(Child(bay, name), EffectLooks::CropStream(crop));
    }
}

} // namespace tf::content
