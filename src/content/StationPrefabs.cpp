#include "content/StationPrefabs.h"

#include "camera/LookAtCameraAlways.h"
#include "content/MachineMeshes.h"
#include "content/PrefabKit.h"
#include "content/StationMeshes.h"
#include "content/ZonePrefabs.h"
#include "mission/PlowingScript.h"
#include "mission/WashPointScript.h"
#include "platform/art/Palette.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"

namespace tf::content {
namespace {

constexpr float kBayHalfLength = 8.f;
const Vector3 kStationZone{7.f, 3.f, 9.f};
const Vector3 kWashZone{6.f, 3.f, 8.f};
// The trolley's zone rides this far behind the tractor's centre.
constexpr float kTrolleyBehind = 4.5f;

// Children 0 to 2 of a station's zone: the floor marks, the price board and the pull-in sign (hidden while a
// vehicle stands inside). The building stands beside the zone, so it stays when a finished station goes.
SceneObject* StationZone(PrefabKit& kit, SceneObject* parent, const char* name, const Vector3& at) {
    SceneObject* zone = kit.Zone(parent, name, "FiilingStation", at + Vector3{0.f, 1.5f, 0.f}, kStationZone);
    SceneObject* marks = kit.Group(zone, "FloorMarks", {0.f, -1.5f, 0.f});
    for (float x : {-3.f, 3.f})
        kit.Part(marks, "Stripe", Shape::Box, {0.2f, 0.03f, 8.f}, ZonePalette::stripe, {x, 0.02f, 0.f});
    // The price board turns its face to the camera (the gameplay scene gives it the camera).
    SceneObject* board = kit.Group(zone, "Board", {3.4f, -1.5f, 4.f});
    kit.Model(board, "Panel", PriceBoardMesh(), Color::white());
    board->AddComponent<LookAtCameraAlways>();
    SceneObject* sign = kit.Group(zone, "PullInSign");
    kit.Part(sign, "Arrow", Shape::Cone, {1.f, 1.3f, 1.f}, ZonePalette::guide, {0.f, 3.f, 0.f}, {180.f, 0.f, 0.f});
    MakeZonePad(kit, zone, kStationZone);
    return zone;
}

} // namespace

SceneObject* MakeFuelStation(PrefabKit& kit, SceneObject* parent, const Vector3& at) {
    SceneObject* zone = StationZone(kit, parent, "FuelStation", at);
    SceneObject* building = kit.Group(parent, "FuelCanopy", at);
    kit.Model(building, "Canopy", FuelStationMesh(), Color::white());
    return zone;
}

SaleStation MakeSaleStation(PrefabKit& kit, SceneObject* parent, const Vector3& at, LevelCrop crop) {
    SaleStation station;
    station.zone = StationZone(kit, parent, "Market", at);
    SceneObject* stall = kit.Group(parent, "MarketStall", at + Vector3{-5.f, 0.f, 0.f});
    const Color cropColor = crop == LevelCrop::Corn     ? FarmPalette::cornCob
                            : crop == LevelCrop::Cotton ? FarmPalette::cotton
                                                        : FarmPalette::wheat;
    kit.Model(stall, "Stall", MarketStallMesh(cropColor), Color::white());
    station.soldCrop = kit.Group(parent, "SoldCrop", at + Vector3{-8.f, 0.f, 0.f});
    kit.Model(station.soldCrop, "Heap", CropMoundMesh(cropColor, {3.f, 1.8f, 3.f}), Color::white());
    station.soldCrop->SetActive(false);
    return station;
}

SceneObject* MakeWashPoint(PrefabKit& kit, SceneObject* parent, const Vector3& at) {
    SceneObject* wash = kit.Group(parent, "WashPoint", at + Vector3{0.f, 1.5f, 0.f});
    auto* zone = wash->AddComponent<BoxCollider>();
    zone->SetSize(kWashZone);
    zone->SetTrigger(true);
    // The sign and the pad go once the tractor has rolled in.
    SceneObject* sign = kit.Group(wash, "WashSign");
    kit.Part(sign, "Arrow", Shape::Cone, {1.f, 1.3f, 1.f}, ZonePalette::guide, {0.f, 3.f, 0.f}, {180.f, 0.f, 0.f});
    MakeZonePad(kit, sign, kWashZone);
    SceneObject* frame = kit.Group(wash, "Frame", {0.f, -1.5f, 0.f});
    kit.Model(frame, "Bay", WashBayMesh(), Color::white());
    auto* script = wash->AddComponent<WashPointScript>();
    for (float x : {-2.5f, 2.5f}) script->ParticlesOn.push_back(kit.Effect(wash, "FoamJet", {x, 1.f, 0.f}));
    return wash;
}

Vector3 LoadingStop(const Vector3& at) { return at + Vector3{0.f, 0.f, kTrolleyBehind}; }

SceneObject* MakeLoadingPoint(PrefabKit& kit, SceneObject* parent, const Vector3& at, LevelCrop crop) {
    SceneObject* bay = kit.Group(parent, "LoadingBay", at + Vector3{0.f, 2.f, 0.f});
    bay->tag = "LoadingBay";
    // Each crop's chute runs while a trolley fills, and its red signal holds the tractor for so long: the
    // signal goes with the chute once the trolley is full, so it can never hold the tractor for good.
    for (const char* name : {"WheatChute", "CornChute", "CottonChute"}) {
        SceneObject* chute = kit.Effect(bay, name, {3.f, 1.5f, 0.f});
        SceneObject* signal =
            kit.Zone(chute, "RedSignal", "RedSignal", Vector3{-3.f, -2.f, 0.f}, {8.f, 3.f, 2.f * kBayHalfLength});
        kit.Part(signal, "Post", Shape::Box, {0.2f, 3.f, 0.2f}, MachinePalette::dark, {4.2f, 0.f, kBayHalfLength});
        kit.Part(signal, "Lamp", Shape::Sphere, {0.5f, 0.5f, 0.5f}, ZonePalette::danger, {4.2f, 1.6f, kBayHalfLength});
    }
    auto* zone = bay->AddComponent<BoxCollider>();
    const Vector3 baySize{8.f, 4.f, 2.f * kBayHalfLength};
    zone->SetSize(baySize);
    zone->SetTrigger(true);
    MakeZonePad(kit, bay, baySize);
    auto* loading = bay->AddComponent<PlowingScript>();
    loading->Maize = crop == LevelCrop::Corn;
    loading->Cotton = crop == LevelCrop::Cotton;
    SceneObject* silo = kit.Group(bay, "Silo", {5.5f, -2.f, 0.f});
    kit.Model(silo, "Tower", LoadingSiloMesh(), Color::white());
    return bay;
}

} // namespace tf::content
