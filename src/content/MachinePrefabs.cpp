/*
 * Builds the scene objects for the farm machines in the forms a level needs: carried by a vehicle,
 * standing ready for pick-up, and marking the place of set-down. Each builder opens a root group
 * under the given parent, fills it through the shared drawing helpers, adds a tagged zone where
 * that form has one, and returns the root. A stand and its marker get their zone tag from the same
 * source, so one tag serves both ends of the trip. Child order is part of the result, because
 * handlers reach the looks by index, so groups have to be created in the order written.
 */
#include "content/MachinePrefabs.h"

#include "content/MachineMeshes.h"
#include "content/PrefabKit.h"
#include "content/TurningReel.h"
#include "content/ZonePrefabs.h"
#include "mission/MachinesTriggerObjects.h"
#include "mission/PropsTrigger.h"
#include "platform/anim/Animator.h"
#include "platform/art/Palette.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <functional>
#include <string>

namespace tf::content {
namespace {

// Work zones reach across a wide strip behind (or in front of) the vehicle, low enough to meet the patches.
const Vector3 kRearWorkZone{7.f, 1.6f, 2.4f};
const Vector3 kStandZone{6.f, 3.f, 6.f};
const Vector3 kHeaderZone{8.f, 3.f, 6.f};
// Heaps are numbered 1 to 8 for each of the three crops, so one empty trolley holds 3 x 8 = 24
// heap models.
constexpr int kHeapsPerTrolley = 8;
const Vector3 kCrate{0.9f, 0.6f, 0.6f};

// The result goes into object names: a plow gives "PlowStand", "ProPlowStand" and "PlowDrop". The
// switch has no default, which lets a compiler warn when an enumerator is added without a name;
// the return after it serves values outside the enum.
const char* MachineName(RearMachine machine) {
    switch (machine) {
    case RearMachine::Planner: return "Planer";
    case RearMachine::Plow: return "Plow";
    case RearMachine::Seeder: return "Seeder";
    case RearMachine::WaterTank: return "WaterTank";
    }
    return "Machine";
}

// The pro test comes first, so all pro machines share one colour and only standard ones are told
// apart by colour.
Color MachineColor(RearMachine machine, bool pro) {
    if (pro) return MachinePalette::pro;
    switch (machine) {
    case RearMachine::Planner: return MachinePalette::orange;
    case RearMachine::Plow: return MachinePalette::red;
    case RearMachine::Seeder: return MachinePalette::green;
    case RearMachine::WaterTank: return MachinePalette::blue;
    }
    return MachinePalette::steel;
}

Color HeaderColor(bool maize) { return maize ? MachinePalette::green : MachinePalette::yellow; }

// The crop must be 0, 1 or 2. The order wheat, corn, cotton is the same one the heap groups and
// the crop piles below are created in, so the three lists have to change together.
Color CropColor(int crop) {
    const Color colors[] = {FarmPalette::wheat, FarmPalette::cornCob, FarmPalette::cotton};
    return colors[crop];
}

// The look of a rear machine, one mesh drawn with its hitch at the parent's origin and the machine behind (-z).
void DrawRearMachine(PrefabKit& kit, SceneObject* parent, RearMachine machine, const Color& color) {
    // The machine's colour goes into the mesh, and the model itself is given plain white.
    kit.Model(parent, MachineName(machine), RearMachineMesh(machine, color), Color::white());
}

void DrawTrolley(PrefabKit& kit, SceneObject* parent) { kit.Model(parent, "Trolley", TrolleyMesh(), Color::white()); }

// A parked cutter head with its reel, its trough where the stand's and marker's trough always stood.
void DrawHeader(PrefabKit& kit, SceneObject* parent, bool maize) {
    // The last mesh argument is true here because a parked head has its reel in the same mesh;
    // MakeHeader passes false and adds the grain reel as an object of its own.
    kit.Model(parent, "Head", HeaderMesh(maize, HeaderColor(maize), true), Color::white(), Vector3{0.f, -0.2f, -0.6f});
}

// A pad on the ground with an arrow above it: drive here.
void DrawDropSign(PrefabKit& kit, SceneObject* sign, const Color& color) {
    // The pad's centre is at half its height, 0.03 of 0.06, so it rests on the ground instead of
    // sinking into it.
    kit.Part(sign, "Pad", Shape::Box, {4.5f, 0.06f, 4.5f}, color, {0.f, 0.03f, 0.f});
    kit.Part(sign, "Arrow", Shape::Cone, {0.9f, 1.2f, 0.9f}, color, {0.f, 4.2f, 0.f}, {180.f, 0.f, 0.f});
}

// Children 0 and 1 of every stand: the machine's look and the arrow above it.
void StandLooks(PrefabKit& kit, SceneObject* stand, const std::function<void(SceneObject*)>& drawMachine) {
    // A rear machine's mesh runs back from its hitch, so the group is moved 1.2 forward to bring
    // the machine nearer the middle of the stand.
    SceneObject* machine = kit.Group(stand, "Machine", {0.f, 0.f, 1.2f});
    drawMachine(machine);
    SceneObject* arrow = kit.Group(stand, "Arrow");
    kit.Part(arrow, "Cone", Shape::Cone, {0.9f, 1.2f, 0.9f}, ZonePalette::guide, {0.f, 4.5f, 0.f}, {180.f, 0.f, 0.f});
}

// The zone where a machine is picked up or set down, drawn on the ground.
SceneObject* MachineZone(PrefabKit& kit, SceneObject* parent, const char* name, const char* tag, const Vector3& size) {
    // The zone is centred at half its height so that it starts at the ground: a height of 3 puts
    // the centre at 1.5.
    SceneObject* zone = kit.Zone(parent, name, tag, {0.f, 0.5f * size.y, 0.f}, size);
    MakeZonePad(kit, zone, size);
    return zone;
}

// The base takes the next free child index, so the moment of the call matters: right after
// StandLooks it is child 2, after one more group it is child 3.
SceneObject* StandBase(PrefabKit& kit, SceneObject* stand) {
    SceneObject* base = kit.Group(stand, "Base");
    kit.Part(base, "Plate", Shape::Box, {5.f, 0.05f, 5.f}, ZonePalette::stripe, {0.f, 0.025f, 0.f});
    return base;
}

} // namespace

// Both the pick-up zone of a stand and the set-down zone of a marker take their tag from here, so
// a change reaches both at once.
const char* MachineZoneTag(RearMachine machine) {
    switch (machine) {
    case RearMachine::Planner: return "GroundMachine";
    case RearMachine::Plow: return "PlowingMachine";
    case RearMachine::Seeder: return "SeedsMachine";
    case RearMachine::WaterTank: return "WaterTankMachine";
    }
    return "";
}

const char* HeaderZoneTag(bool maize) { return maize ? "MaizeMachine" : "HarvestMachine"; }

SceneObject* MakeCarriedMachine(PrefabKit& kit, SceneObject* mount, RearMachine machine,
                                VehicleFollowCamera* followCam) {
    // Carried machines are drawn in the standard colour whichever stand they were taken from,
    // since this builder has no pro choice.
    const Color color = MachineColor(machine, false);
    if (machine == RearMachine::Planner) {
        // The planer's own collider is its work zone, and its own mesh is the leveller it hides for the
        // camera pull-back.
        SceneObject* planer = kit.Group(mount, "Planer", {0.f, 0.4f, -3.4f}, false);
        // The blade's mesh sits on the planer object and the frame on a child, so hiding the
        // planer's own renderer leaves the frame in view.
        planer->AddComponent<MeshFilter>(PlanerBladeMesh());
        planer->AddComponent<MeshRenderer>(kit.MaterialOf(Color::white()));
        kit.Model(planer, "Frame", PlanerFrameMesh(color), Color::white());
        // The collider is a trigger, so it reports what it overlaps without pushing against it.
        auto* zone = planer->AddComponent<BoxCollider>();
        zone->SetSize(kRearWorkZone);
        zone->SetTrigger(true);
        auto* clearing = planer->AddComponent<MachinesTriggerObjects>();
        clearing->followCam = followCam;
        clearing->CameDisInc = true;
        clearing->addDistance = 3.f;
        clearing->addHeight = 1.5f;
        return planer;
    }
    // Indexed by the enum's value, so the order must follow RearMachine. Entry 0 only keeps the
    // places right: the planer has already returned above.
    static constexpr const char* kWorkTags[] = {"", "PlowGround", "SeedsGround", "WaterTankGround"};
    SceneObject* root = kit.Group(mount, MachineName(machine), {0.f, 0.f, -2.0f}, false);
    // The plow's child 0 is the blade, lowered into the ground inside the field's effects zone.
    SceneObject* body = kit.Group(root, machine == RearMachine::Plow ? "Blade" : "Body");
    DrawRearMachine(kit, body, machine, color);
    // The centre lies at -2.0 - 1.4 = -3.4 behind the mount, the same distance as the planer's
    // group, so all rear machines work at the same distance. The height of 0.8 is half the zone's
    // 1.6.
    kit.Zone(root, "WorkZone", kWorkTags[static_cast<int>(machine)], {0.f, 0.8f, -1.4f}, kRearWorkZone);
    return root;
}

SceneObject* MakeEmptyTrolley(PrefabKit& kit, SceneObject* hitch) {
    SceneObject* trolley = kit.Group(hitch, "Trolley", {0.f, 0.f, -2.6f}, false);
    DrawTrolley(kit, trolley);
    // The heap groups below become children of this zone, in crop order, which lets code that
    // holds the zone reach the heaps without going through the trolley.
    SceneObject* zone = kit.Zone(trolley, "TrollyZone", "TrollyMachine", {0.f, 1.0f, 0.f}, {2.6f, 1.6f, 3.8f});
    // The zone's floor is the bed: each heap the loading shows piles on the ones before it.
    static constexpr const char* kGroups[] = {"WheatHeaps", "CornHeaps", "CottonHeaps"};
    for (int crop = 0; crop < 3; ++crop) {
        SceneObject* group = kit.Group(zone, kGroups[crop]);
        // The floor is created first and takes child index 0, so heap n is child n of its group:
        // "Heap1" is child 1 and "Heap8" is child 8.
        kit.Group(group, "Floor");
        for (int heap = 1; heap <= kHeapsPerTrolley; ++heap) {
            // The heap number counts from 1, and it decides both the size and the foot of the
            // mound.
            const TrolleyHeap shape = TrolleyHeapAt(heap);
            kit.Model(group, "Heap" + std::to_string(heap), CropMoundMesh(CropColor(crop), shape.size), Color::white(),
                      shape.foot)
                ->SetActive(false);
        }
    }
    return trolley;
}

SceneObject* MakeLoadedTrolley(PrefabKit& kit, SceneObject* hitch) {
    SceneObject* trolley = kit.Group(hitch, "LoadedTrolley", {0.f, 0.f, -2.6f}, false);
    DrawTrolley(kit, trolley);
    SceneObject* load = kit.Group(trolley, "Load");
    kit.Model(load, "Sacks", SackLoadMesh(), Color::white());
    // The crates at the tail ride low: tipped back on a steep bank they scrape the ground and the load is lost.
    const std::shared_ptr<Mesh> crateLook = CrateMesh(kCrate);
    // The crates are 0.9 wide with their centres 1.2 apart, which leaves a gap of 0.3 between
    // them. Both share one mesh, but each has its own collider and trigger script, so either can
    // report the ground.
    for (float x : {-0.6f, 0.6f}) {
        SceneObject* crate = kit.Model(load, "Crate", crateLook, Color::white(), {x, 1.3f, -1.6f});
        crate->AddComponent<BoxCollider>()->SetSize(kCrate);
        crate->AddComponent<PropsTrigger>()->layermask = kGroundLayer;
    }
    return trolley;
}

SceneObject* MakeHeader(PrefabKit& kit, SceneObject* mount, bool maize) {
    SceneObject* header = kit.Group(mount, maize ? "MaizeHeader" : "GrainHeader", {0.f, 0.f, 0.8f}, false);
    kit.Model(header, "Head", HeaderMesh(maize, HeaderColor(maize), false), Color::white());
    if (maize) {
        // The snouts' rollers turn while the head cuts.
        header->AddComponent<Animator>()->SetEnabled(false);
    } else {
        // The reel is a separate child so that it can turn while the head around it stays still.
        kit.Model(header, "Reel", ReelMesh(), Color::white(), ReelPosition())->AddComponent<TurningReel>();
    }
    // Centred 0.9 ahead with a depth of 2.2, the zone reaches from 0.2 behind the header's origin
    // to 2.0 in front of it.
    kit.Zone(header, "CutterZone", "HarvestGround", {0.f, 1.0f, 0.9f}, {8.f, 2.f, 2.2f});
    return header;
}

// The stand starts hidden, unlike the header and trolley stands, because a standard and a pro one
// can exist for the same machine and one of them has to be chosen first.
SceneObject* MakeMachineStand(PrefabKit& kit, SceneObject* parent, RearMachine machine, bool pro, const Vector3& at) {
    SceneObject* stand = kit.Group(parent, std::string(pro ? "Pro" : "") + MachineName(machine) + "Stand", at, false);
    // The lambda holds references to the arguments, which is enough because StandLooks calls it
    // before returning and doesn't keep it.
    StandLooks(kit, stand, [&](SceneObject* m) { DrawRearMachine(kit, m, machine, MachineColor(machine, pro)); });
    StandBase(kit, stand);
    SceneObject* sign = kit.Group(stand, "Sign");
    kit.Model(sign, "Post", StandSignMesh(MachineColor(machine, pro)), Color::white(), {2.8f, 0.f, 2.8f});
    MachineZone(kit, stand, "PickUpZone", MachineZoneTag(machine), kStandZone);
    return stand;
}

SceneObject* MakeHeaderStand(PrefabKit& kit, SceneObject* parent, bool maize, const Vector3& at) {
    SceneObject* stand = kit.Group(parent, "HeaderStand", at, true);
    StandLooks(kit, stand, [&](SceneObject* m) { DrawHeader(kit, m, maize); });
    StandBase(kit, stand);
    MachineZone(kit, stand, "PickUpZone", HeaderZoneTag(maize), kHeaderZone);
    return stand;
}

SceneObject* MakeTrolleyStand(PrefabKit& kit, SceneObject* parent, bool loaded, const Vector3& at) {
    SceneObject* stand = kit.Group(parent, loaded ? "LoadedTrolleyStand" : "TrolleyStand", at, true);
    StandLooks(kit, stand, [&](SceneObject* m) { DrawTrolley(kit, m); });
    // Both branches fill children 2 and 3: load then base for a loaded trolley, base then chocks
    // for an empty one. That keeps the zone at child 4 in either case.
    if (loaded) {
        SceneObject* load = kit.Group(stand, "Load");
        kit.Model(load, "Sacks", SackLoadMesh(), Color::white(), {0.f, 0.f, 1.2f});
        StandBase(kit, stand);
    } else {
        StandBase(kit, stand);
        SceneObject* chocks = kit.Group(stand, "Chocks");
        kit.Part(chocks, "Chock", Shape::Box, {0.3f, 0.2f, 0.3f}, ZonePalette::danger, {1.3f, 0.1f, 0.6f});
    }
    MachineZone(kit, stand, "PickUpZone", "TrollyMachine", kStandZone);
    return stand;
}

SceneObject* MakeMachineMarker(PrefabKit& kit, SceneObject* parent, RearMachine machine, const Vector3& at) {
    SceneObject* marker = kit.Group(parent, std::string(MachineName(machine)) + "Drop", at, false);
    // Standard comes first and pro second, which makes them children 0 and 1. The marker, each
    // model, its parked look and its drop sign all start hidden, so every level on the way down
    // has to be switched on before a look appears.
    for (bool pro : {false, true}) {
        SceneObject* model = kit.Group(marker, pro ? "ProModel" : "StandardModel", {}, false);
        SceneObject* parked = kit.Group(model, "Parked", {}, false);
        DrawRearMachine(kit, parked, machine, MachineColor(machine, pro));
        DrawDropSign(kit, kit.Group(model, "DropSign", {}, false), ZonePalette::drop);
        MachineZone(kit, model, "SetDownZone", MachineZoneTag(machine), kStandZone);
    }
    return marker;
}

// There is no pro header, so the parked look and the sign hang directly on the marker, one level
// higher than for a rear machine.
SceneObject* MakeHeaderMarker(PrefabKit& kit, SceneObject* parent, bool maize, const Vector3& at) {
    SceneObject* marker = kit.Group(parent, "HeaderDrop", at, false);
    SceneObject* parked = kit.Group(marker, "Parked", {}, false);
    DrawHeader(kit, parked, maize);
    DrawDropSign(kit, kit.Group(marker, "DropSign", {}, false), ZonePalette::drop);
    MachineZone(kit, marker, "SetDownZone", HeaderZoneTag(maize), kHeaderZone);
    return marker;
}

SceneObject* MakeTrolleyMarker(PrefabKit& kit, SceneObject* parent, const Vector3& at) {
    SceneObject* marker = kit.Group(parent, "TrolleyDrop", at, false);
    DrawTrolley(kit, kit.Group(marker, "Parked", {}, false));
    DrawDropSign(kit, kit.Group(marker, "DropSign", {}, false), ZonePalette::drop);
    static constexpr const char* kPiles[] = {"WheatPile", "CornPile", "CottonPile"};
    for (int crop = 0; crop < 3; ++crop) {
        // The piles follow the parked look and the sign, so a crop's pile is child 2 + crop:
        // cotton, crop 2, is child 4. All three share one spot beside the trolley and start
        // hidden, so one at a time is meant to be shown.
        SceneObject* pile = kit.Group(marker, kPiles[crop], {}, false);
        kit.Model(pile, "Pile", CropMoundMesh(CropColor(crop), {3.f, 1.6f, 3.f}), Color::white(), {3.5f, 0.f, 0.f});
    }
    MachineZone(kit, marker, "SetDownZone", "TrollyMachine", kStandZone);
    return marker;
}

} // namespace tf::content
