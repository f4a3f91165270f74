/*
 * Assembles the playable vehicles from tuning numbers, meshes and scripts. MakeTractor and
 * MakeHarvester share VehicleRoot for the physics root, Wheels for the four wheel models and
 * Overlay for the dirt and foam coats. They then store the machines, mounts and effects in the
 * root's TriggerObject, which relies on their order. MakeRobot builds its own root, because it
 * flies on a capsule instead of driving on wheels. The makers return a root that is still
 * inactive, so showing it is left to the caller.
 */
#include "content/TractorPrefabs.h"

#include "content/MachinePrefabs.h"
#include "content/ParkedSupplyTractor.h"
#include "content/PrefabKit.h"
#include "content/SpinningRotor.h"
#include "content/SynthSounds.h"
#include "content/VehicleMeshes.h"
#include "content/VehicleWheels.h"
#include "mission/TriggerObject.h"
#include "mission/TriggerObjectWithRobot.h"
#include "platform/art/Palette.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/packages/EngineSound.h"
#include "platform/packages/FlyingCharacter.h"
#include "platform/packages/VehicleController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace tf::content {
namespace {

// Vehicles stand this high above the ground when placed, so their wheels settle onto it.
constexpr float kStandHeight = 0.05f;
// How far the dirt and, over it, the foam stand off the paint: enough to win the depth test at a distance.
constexpr float kDirtCoat = 0.025f;
constexpr float kFoamCoat = 0.05f;

// The hitch marker behind the tractor: an open ring facing back, with the hitch point showing through it.
std::shared_ptr<Mesh> HitchRingMesh() {
    MeshBuilder b;
    // The profile is a closed loop of radius and height, its last point repeating the first, which
    // leaves a hole of radius 0.3. The 90 degree turn lays the lathe's upright axis along z.
    b.Lathe({{0.3f, -0.03f}, {0.42f, -0.03f}, {0.42f, 0.03f}, {0.3f, 0.03f}, {0.3f, -0.03f}}, 24, ZonePalette::guide,
            Placement({}, {90.f, 0.f, 0.f}));
    return b.Build("HitchRing");
}

// Makes the part common to tractors and harvesters. The tuning is handed to the controller here,
// so a caller must finish changing it first. No children are added, which leaves child 0 free for
// the caller's machine mount.
SceneObject* VehicleRoot(PrefabKit& kit, SceneObject* parent, std::string name, const VehicleTuning& tuning) {
    SceneObject* root = kit.Group(parent, std::move(name), {0.f, kStandHeight, 0.f});
    root->tag = "Player";
    // Switched off before the components go on, so the vehicle is put together while hidden.
    root->SetActive(false);
    root->AddComponent<Rigidbody>()->SetMass(tuning.mass);
    auto* chassis = root->AddComponent<BoxCollider>();
    chassis->SetSize(tuning.chassisSize);
    chassis->SetCenter(tuning.chassisCenter);
    root->AddComponent<VehicleController>()->tuning = tuning;
    root->AddComponent<EngineSound>()->clip = SynthSounds::Get().engineHum;
    return root;
}

// The wheel looks, posed from the raycast wheels while the vehicle drives.
void Wheels(PrefabKit& kit, SceneObject* root, SceneObject* body, const VehicleTuning& t, const Color& rim) {
    auto* poses = root->AddComponent<VehicleWheels>();
    // Index 0 is front left, 1 front right, 2 rear left and 3 rear right. VehicleWheels gets the
    // models in this order, so it must stay in step with the raycast wheels.
    for (size_t i = 0; i < 4; ++i) {
        const bool front = i < 2;
        const float side = i % 2 == 0 ? -1.f : 1.f;
        const float radius = front ? t.frontWheelRadius : t.rearWheelRadius;
        // The centre sits one radius up, so the tread's lowest point meets the height of the
        // body's origin.
        SceneObject* wheel = kit.Model(
            body, front ? "FrontWheel" : "RearWheel", WheelMesh(radius, front ? 0.35f : 0.5f, rim), Color::white(),
            {side * (front ? t.frontHalfTrack : t.rearHalfTrack), radius, front ? t.frontAxle : t.rearAxle});
        // WheelMesh builds the wheel round an upright axis; this turn lays the axle along x.
        wheel->transform().SetLocalRotation(Quaternion::Euler(0.f, 0.f, 90.f));
        poses->wheels[i] = wheel;
    }
}

// The dirt and the soap foam drawn as a thin coat over the body's paint, so a dirty vehicle keeps its shape;
// the zone handler sets their alpha.
std::shared_ptr<Material> Overlay(PrefabKit& kit, SceneObject* body, std::string name, const Color& color,
                                  const Mesh& paint, float thickness) {
    // The coat is its own object under the body, so it moves with the paint. Its material is
    // returned for the caller to pass to the zone handler.
    SceneObject* overlay = kit.engine().CreateObject(std::move(name), body);
    overlay->AddComponent<MeshFilter>(CoatOf(paint, thickness));
    auto material = PrefabKit::Overlay(color);
    auto* renderer = overlay->AddComponent<MeshRenderer>(material);
    renderer->castShadows = false;
    return material;
}

} // namespace

// The pro model differs only in engine force, top speed and paint; mass, chassis and wheel sizes
// come from the same FarmTractor tuning.
SceneObject* MakeTractor(PrefabKit& kit, SceneObject* parent, std::string name, bool pro,
                         VehicleFollowCamera* followCam) {
    VehicleTuning tuning = VehicleTuning::FarmTractor();
    if (pro) {
        tuning.engineForce = 10500.f;
        tuning.topSpeedKmh = 30.f;
    }
    SceneObject* root = VehicleRoot(kit, parent, std::move(name), tuning);
    auto* zones = root->AddComponent<TriggerObject>();
    root->AddComponent<ParkedSupplyTractor>();

    // These two groups must be made before any other child of the root, because the zone handler
    // takes the mounts to be children 0 and 1. A group added above them would shift both.
    SceneObject* mount = kit.Group(root, "MachineMount");
    SceneObject* trolleyMount = kit.Group(root, "TrolleyMount");
    SceneObject* pose = kit.Group(root, "MountPose");
    // The order of pushing gives each machine its index: the carried ones take 0 to 3 as named
    // here, then the empty trolley 4 and the loaded one 5.
    for (RearMachine m : {RearMachine::Planner, RearMachine::Plow, RearMachine::Seeder, RearMachine::WaterTank})
        zones->AttachMachines.push_back(MakeCarriedMachine(kit, mount, m, followCam));
    // This extra level keeps the trolley's zone at the depth below the tractor that the header
    // describes, so the hitch can't be merged into its mount.
    SceneObject* hitch = kit.Group(trolleyMount, "Hitch", {0.f, 0.f, -1.9f});
    zones->AttachMachines.push_back(MakeEmptyTrolley(kit, hitch));
    zones->AttachMachines.push_back(MakeLoadedTrolley(kit, hitch));
    zones->ChangeRotation = pose;

    const Color paint = TractorPaint(pro ? 1 : 0);
    SceneObject* body = kit.Group(root, "Body");
    const VehicleLook look = TractorLook();
    kit.Model(body, "Paint", look.paint, paint);
    kit.Model(body, "Trim", look.trim, Color::white());
    Wheels(kit, root, body, tuning, paint);
    // Both coats are made from the paint mesh and not from the trim, so glass, lamps and wheels
    // stay uncovered.
    zones->Dirt = Overlay(kit, body, "DirtOverlay", ZonePalette::dirt, *look.paint, kDirtCoat);
    zones->SoapFoam = Overlay(kit, body, "FoamOverlay", ZonePalette::foam, *look.paint, kFoamCoat);

    SceneObject* marker = kit.Group(root, "AttachMarker", {0.f, 1.2f, -2.3f});
    kit.Model(marker, "Ring", HitchRingMesh(), Color::white());
    // The field gets the group above the ring, so switching the marker on or off takes the ring
    // with it.
    zones->Joint3DText = marker;

    SceneObject* coin = kit.Effect(root, "CoinEffect", {0.f, 2.5f, 0.f});
    coin->AddComponent<AudioSource>()->clip = SynthSounds::Get().coin;
    zones->coinEffect = coin;
    zones->AttachMachinesEffects = {kit.Effect(root, "DustLeft", {-2.5f, 0.5f, -3.5f}),
                                    kit.Effect(root, "DustRight", {2.5f, 0.5f, -3.5f})};
    return root;
}

// Follows the tractor's pattern with a single mount, in front at z 3.3. The pro model scales the
// engine force by 1.15, so it follows a change of the base tuning, while its top speed is a fixed
// 21 km/h.
SceneObject* MakeHarvester(PrefabKit& kit, SceneObject* parent, std::string name, bool pro) {
    VehicleTuning tuning = VehicleTuning::Harvester();
    if (pro) {
        tuning.engineForce *= 1.15f;
        tuning.topSpeedKmh = 21.f;
    }
    SceneObject* root = VehicleRoot(kit, parent, std::move(name), tuning);
    auto* zones = root->AddComponent<TriggerObject>();
    SceneObject* mount = kit.Group(root, "HeaderMount", {0.f, 0.f, 3.3f});
    zones->AttachMachines = {MakeHeader(kit, mount, false), MakeHeader(kit, mount, true)};
    zones->ChangeRotation = kit.Group(root, "MountPose");

    const Color paint = pro ? MachinePalette::red : MachinePalette::green;
    SceneObject* body = kit.Group(root, "Body");
    const VehicleLook look = HarvesterLook();
    kit.Model(body, "Paint", look.paint, paint);
    kit.Model(body, "Trim", look.trim, Color::white());
    Wheels(kit, root, body, tuning, MachinePalette::yellow);
    zones->Dirt = Overlay(kit, body, "DirtOverlay", ZonePalette::dirt, *look.paint, kDirtCoat);
    zones->SoapFoam = Overlay(kit, body, "FoamOverlay", ZonePalette::foam, *look.paint, kFoamCoat);
    SceneObject* coin = kit.Effect(root, "CoinEffect", {0.f, 4.5f, 0.f});
    coin->AddComponent<AudioSource>()->clip = SynthSounds::Get().coin;
    zones->coinEffect = coin;
    return root;
}

// The robot has no VehicleTuning: its speed and height are set directly on FlyingCharacter. The
// pro model changes only the flying speed, from 5 to 6.5, and the paint.
SceneObject* MakeRobot(PrefabKit& kit, SceneObject* parent, std::string name, bool pro) {
    SceneObject* root = kit.Group(parent, std::move(name), {0.f, kStandHeight, 0.f});
    root->tag = "Robot";
    root->SetActive(false);
    root->AddComponent<Rigidbody>()->SetMass(40.f);
    auto* capsule = root->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.2f);
    // Half the capsule's height of 1.2 is 0.6, so its lower end rests at the root's origin.
    capsule->SetCenter({0.f, 0.6f, 0.f});
    auto* flight = root->AddComponent<FlyingCharacter>();
    flight->flySpeed = pro ? 6.5f : 5.f;
    flight->flightHeight = 3.f;

    const Color paint = pro ? MachinePalette::pro : MachinePalette::white;
    SceneObject* body = kit.Group(root, "Body");
    const VehicleLook look = RobotLook();
    kit.Model(body, "Paint", look.paint, paint);
    kit.Model(body, "Trim", look.trim, Color::white());
    // RobotLook draws its arms to these same positions, so each rotor lands on its own post.
    for (const Vector3& at : RobotRotorPositions())
        kit.Model(body, "Rotor", RotorMesh(0.9f), Color::white(), at)->AddComponent<SpinningRotor>();
    SceneObject* spray = kit.Zone(root, "SprayZone", "Spray", {0.f, -0.8f, 0.f}, {4.5f, 2.4f, 4.5f});
    auto* robot = root->AddComponent<TriggerObjectWithRobot>();
    // The effect hangs under the zone, 0.6 above the zone's centre at -0.8, which puts it 0.2
    // below the root.
    robot->Particles = kit.Effect(spray, "SprayEffect", {0.f, 0.6f, 0.f});
    return root;
}

} // namespace tf::content
