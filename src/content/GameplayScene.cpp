#include "content/GameplayScene.h"

#include "camera/ChaseCam.h"
#include "camera/LookAtCameraAlways.h"
#include "camera/SecondaryCamera.h"
#include "content/EffectPrefabs.h"
#include "content/FarmFlyBy.h"
#include "content/FarmPrefabs.h"
#include "content/FinishShot.h"
#include "content/GuideBoxStandIn.h"
#include "content/HudPrefabs.h"
#include "content/LevelBuilder.h"
#include "content/LevelTable.h"
#include "content/NitroBoostPrefab.h"
#include "content/PrefabKit.h"
#include "content/RobotFlightButton.h"
#include "content/ShownVehicleCamera.h"
#include "content/SunPrefab.h"
#include "content/SynthSounds.h"
#include "content/TerrainSkins.h"
#include "content/TractorPrefabs.h"
#include "content/ZonePrefabs.h"
#include "content/ZoneProgressPrefab.h"
#include "mission/FocusPause.h"
#include "mission/LevelManger.h"
#include "mission/LevelWiseTractors.h"
#include "mission/ObjectiveHandler.h"
#include "mission/PauseKeys.h"
#include "mission/TriggerObject.h"
#include "mission/UIManagerObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/packages/VehicleFollowCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"

#include <cmath>

namespace tf::content {
namespace {

constexpr int kChains = 21; // levels 1 to 21 have chains of their own; the later levels run chain 0
constexpr int kFreeCoins = 16;

VehicleFollowCamera* MakeCameraAndSun(Engine& engine, SceneObject* world) {
    SceneObject* cameraObject = engine.CreateObject("MainCamera", world);
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetPosition({0.f, 6.f, -10.f});
    cameraObject->AddComponent<Camera>()->farClipPlane = 400.f;
    auto* follow = cameraObject->AddComponent<VehicleFollowCamera>();
    // Close enough that a nitro boost has room to pull the camera back; standing back a little more at every
    // speed, so the road ahead shows past the cab.
    follow->distance = 6.f;
    follow->height = 3.2f;
    follow->standBack = 2.f;
    follow->standUp = 0.4f;

    MakeSun(engine, {50.f, -30.f, 0.f}, world);
    RenderSettings::current().fog = true;
    return follow;
}

// The coins of the coin variant of free drive: a ring around the yard and the tracks.
SceneObject* MakeFreeCoins(PrefabKit& kit, SceneObject* world) {
    SceneObject* coins = kit.Group(world, "AllCoins");
    for (int i = 0; i < kFreeCoins; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(kFreeCoins);
        MakeCoin(kit, coins, {24.f * std::sin(angle), 0.f, 26.f - 22.f * std::cos(angle)});
    }
    coins->SetActive(false);
    return coins;
}

// The camera that films the vehicle once the level is won; off until then.
void MakeFinishShot(Engine& engine, SceneObject* world, VehicleFollowCamera* follow) {
    auto batch = engine.BatchActivation();
    SceneObject* shotObject = engine.CreateObject("FinishShotCamera", world);
    auto* camera = shotObject->AddComponent<Camera>();
    camera->depth = 2.f;
    camera->farClipPlane = 400.f;
    camera->SetEnabled(false);
    auto* glide = shotObject->AddComponent<ChaseCam>();
    glide->ChaseTime = 0.9f;
    glide->SetEnabled(false);
    auto* shot = shotObject->AddComponent<FinishShot>();
    shot->followCamera = follow;
    shot->shotCamera = camera;
    shot->glide = glide;
    shot->viewpoint = engine.CreateObject("FinishViewpoint", world);
}

Level OneStepChain(SceneObject* marker) {
    Level chain;
    Objective step;
    step.AsociatedObjects.push_back({false, marker});
    chain.All.push_back(step);
    return chain;
}

} // namespace

void BuildGameplayScene(Engine& engine) {
    PrefabKit kit(engine);
    const GameplayHud hud = MakeGameplayHud(engine);
    // The whole HUD is the one child of the object the fly-by hides it through.
    SceneObject* mainCanvas = engine.CreateObject("MainCanvas");
    mainCanvas->tag = SecondaryCamera::kMainCanvasTag;
    hud.canvas->transform().SetParent(&mainCanvas->transform(), /*worldPositionStays=*/false);
    MakeZoneProgress(hud.canvas);
    // Switching to another window mid-drive opens the pause menu; so do Escape and P.
    hud.pauseButton->AddComponent<FocusPause>();
    hud.objectiveBox->AddComponent<GuideBoxStandIn>()->guideBox = hud.guiding->transform().parent()->gameObject();
    auto* pauseKeys = hud.manager->gameObject()->AddComponent<PauseKeys>();
    pauseKeys->pauseButton = hud.pauseButton->GetComponent<ui::Button>();
    for (ui::Button* b : hud.manager->pauseMenu->GetComponentsInChildren<ui::Button>(true))
        if (b->gameObject()->name == HudButtons::kResume) pauseKeys->resumeButton = b;

    SceneObject* world = engine.CreateObject("World");
    MakeFarm(kit, world);
    // Wind and birds over the farm for the whole level, under the music.
    auto* ambience = engine.CreateObject("FarmAmbience", world)->AddComponent<AudioSource>();
    ambience->clip = SynthSounds::Get().farmAmbience;
    ambience->loop = true;
    ambience->volume = 0.45f;
    ambience->Play();
    PlaceTerrainSkins(kit, world);
    VehicleFollowCamera* follow = MakeCameraAndSun(engine, world);
    MakeNitroBoost(kit, follow->gameObject());

    SharedVehicles vehicles;
    SceneObject* garage = engine.CreateObject("Vehicles", world);
    vehicles.tractors = {MakeTractor(kit, garage, "Tractor", false, follow),
                         MakeTractor(kit, garage, "ProTractor", true, follow)};
    vehicles.harvesters = {MakeHarvester(kit, garage, "Harvester", false),
                           MakeHarvester(kit, garage, "ProHarvester", true)};

    SceneObject* managers = engine.CreateObject("GameManager", world);
    auto* levels = managers->AddComponent<LevelManger>();
    auto* guide = managers->AddComponent<LevelWiseTractors>();
    auto* chain = managers->AddComponent<ObjectiveHandler>();
    levels->Players = {vehicles.tractors[0], vehicles.tractors[1]};
    levels->SecondPlayers = {vehicles.harvesters[0], vehicles.harvesters[1]};
    levels->cointoshow = hud.coinCounter;
    levels->allCoins = MakeFreeCoins(kit, world);
    levels->groundLayers = 1 << kGroundLayer;
    guide->Guiding = hud.guiding;
    guide->levelInObjective = hud.objectiveBox;
    chain->toFade = hud.chainFade;
    chain->lastcheckpointtext = hud.checkpoint;

    LevelClock clock{hud.timer, hud.timeUp, {}};
    for (const LevelEntry& entry : LevelTable()) clock.allowances.push_back(entry.timeAllowed);

    auto* camera = managers->AddComponent<ShownVehicleCamera>();
    camera->followCamera = follow;
    auto* flight = hud.flyButton->transform().parent()->gameObject()->AddComponent<RobotFlightButton>();
    flight->button = hud.flyButton;
    flight->handBrake = hud.handBrakeButton;

    // The levels stand at the top of the scene: the shallower a zone, the cheaper the physics keeps it placed.
    for (const LevelEntry& entry : LevelTable()) {
        BuiltLevel level = BuildLevel(kit, nullptr, entry, vehicles, clock);
        levels->Levels.push_back(level.root);
        levels->playerposition.push_back(level.startPose);
        levels->reward.push_back(entry.reward);
        levels->LevelWiseCoins.push_back(entry.extraCoins);
        guide->pathsOfLevels.push_back(std::move(level.record));
        if (OpensWithFlyBy(entry.number))
            MakeFarmFlyBy(kit, level.root, entry.layout, follow->distance, follow->height);
        if (entry.number <= kChains) chain->AllObjectives.push_back(OneStepChain(level.objectiveMarker));
        for (SceneObject* robot : level.robots) {
            camera->vehicles.push_back(robot);
            flight->robots.push_back(robot->GetComponent<FlyingCharacter>());
        }
        // The sale that completes at the market (level 9) shows the sold crop and empties the trolleys.
        if (entry.number == 9) {
            for (SceneObject* tractor : vehicles.tractors) {
                auto* zones = tractor->GetComponent<TriggerObject>();
                zones->ObjectsOn = {level.soldCrop};
                if (SceneObject* trolley = zones->AttachMachines.size() > 5 ? zones->AttachMachines[5].get() : nullptr)
                    zones->ObjectsOff = {trolley->transform().Find("Load")->gameObject()};
            }
        }
    }
    for (SceneObject* v : {vehicles.harvesters[0], vehicles.harvesters[1], vehicles.tractors[0], vehicles.tractors[1]})
        camera->vehicles.push_back(v);
    MakeFinishShot(engine, world, follow);
    AddFarmEffects(engine);
    // Signs that face the player face the driving camera.
    for (LookAtCameraAlways* sign : engine.FindObjectsOfType<LookAtCameraAlways>(/*includeInactive=*/true))
        sign->textLookTargetTransform = follow->gameObject();
    hud.resetButton->GetComponent<ui::Button>()->onClick.AddListener(levels, &LevelManger::ResetPlayer);
}

} // namespace tf::content
