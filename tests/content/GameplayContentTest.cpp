// The gameplay scene's content for every level: the per-level lists the scripts read, the guide stages, the
// work patches counted against the level record, and the zone tags each task's handlers expect.
#include "autopilot/AutopilotFixture.h"
#include "camera/LookAtCameraAlways.h"
#include "content/FinishShot.h"
#include "content/LevelTable.h"
#include "content/PrefabKit.h"
#include "mission/LevelManger.h"
#include "mission/LevelWiseTractors.h"
#include "mission/Minimap.h"
#include "mission/ObjectiveHandler.h"
#include "mission/PlowingScript.h"
#include "mission/TimeController.h"
#include "mission/TractorSimProDecider.h"
#include "mission/TriggerObject.h"
#include "mission/UIManagerObject.h"
#include "mission/WashPointScript.h"
#include "platform/engine/Time.h"
#include "platform/packages/VehicleFollowCamera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/PressButton.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace tf::test {
namespace {

using content::LevelEntry;
using content::LevelTask;

// Tags the vehicle and robot zone handlers react to: nothing that only decorates or counts work may carry one.
const std::set<std::string> kHandlerTags = {"Finish",           "Failed",         "Hardel",         "coin",
                                            "Effects",          "GroundMachine",  "PlowingMachine", "SeedsMachine",
                                            "WaterTankMachine", "HarvestMachine", "MaizeMachine",   "TrollyMachine",
                                            "FiilingStation",   "RedSignal"};

// Loads the gameplay scene for the levels of the table and compares what stands in it with the
// level records: lists, guide stages, work patches, zones and vehicles. A depth-first walk that
// also enters inactive objects is the base of the searches, because finish points, markers and
// other zones start hidden. Small tables turn a task into the tags and the marker it needs, so one
// test body serves all levels. Each load replaces the scene, so pointers are fetched again for
// each level. The later tests press Continue and step on to look at the statement, the boards and
// the finish shot in play.
void Walk(const SceneObject& object, const std::function<void(const SceneObject&)>& visit) {
    visit(object);
    for (int i = 0; i < object.transform().childCount(); ++i)
        Walk(*object.transform().GetChild(i)->gameObject(), visit);
}

// Includes the root's own tag and those of inactive objects; untagged objects add whatever their
// default tag is, which does no harm to lookups.
std::set<std::string> TagsUnder(const SceneObject& root) {
    std::set<std::string> tags;
    Walk(root, [&](const SceneObject& o) { tags.insert(o.tag); });
    return tags;
}

// Tag of the zone where the level's machine is picked up and set down, "" for none.
std::string MachineTag(const LevelEntry& e) {
    switch (e.task) {
    case LevelTask::Plane: return "GroundMachine";
    case LevelTask::Plow: return "PlowingMachine";
    case LevelTask::Sow: return "SeedsMachine";
    case LevelTask::Water: return "WaterTankMachine";
    // Corn has a harvesting machine of its own, so this is the one task whose tag depends on the
    // crop.
    case LevelTask::Harvest: return e.crop == content::LevelCrop::Corn ? "MaizeMachine" : "HarvestMachine";
    // Collecting and selling share the trolley's tag.
    case LevelTask::Collect:
    case LevelTask::Sell: return "TrollyMachine";
    // Spraying, refuelling and washing have no machine to fetch; callers test for the empty
    // string.
    default: return "";
    }
}

// Zone tags a level's flow cannot do without.
std::set<std::string> ExpectedTags(const LevelEntry& e) {
    // These three are wanted on each level, whatever its task.
    std::set<std::string> tags{"Finish", "Failed", "Hardel"};
    // An empty name is not inserted, since a search for it could never be a real requirement.
    if (const std::string machine = MachineTag(e); !machine.empty()) tags.insert(machine);
    switch (e.task) {
    case LevelTask::Plane: tags.insert("Bushes"); break;
    case LevelTask::Plow: tags.insert("Effects"); break;
    // A spray level needs the place where the tractor is entered as well as the zones of the
    // spraying itself.
    case LevelTask::Spray: tags.insert({"TractorEnter", "Effects", "Spray"}); break;
    case LevelTask::Refuel: tags.insert("FiilingStation"); break;
    case LevelTask::Collect: tags.insert("RedSignal"); break;
    case LevelTask::Sell: tags.insert({"FiilingStation", "Bank"}); break;
    // Tasks without a zone of their own beyond the machine end here. Washing is among them and is
    // checked by its component in the level test.
    default: break;
    }
    return tags;
}

// Work zone the run's vehicle carries for the task, "" for none.
const char* CarriedWorkTag(LevelTask task) {
    // Differs from the machine tag, which marks where a machine is picked up: this one sits on the
    // vehicle and does the work. Collecting uses the same trolley tag for both.
    switch (task) {
    case LevelTask::Plow: return "PlowGround";
    case LevelTask::Sow: return "SeedsGround";
    case LevelTask::Water: return "WaterTankGround";
    case LevelTask::Harvest: return "HarvestGround";
    case LevelTask::Collect: return "TrollyMachine";
    default: return "";
    }
}

// Marker the task shows once its work is done, -1 for none.
int MarkerOf(LevelTask task) {
    // The number is an index into the four entries of MachinesOfTractors. Planing, harvesting and
    // collecting share the first entry.
    switch (task) {
    case LevelTask::Plane:
    case LevelTask::Harvest:
    case LevelTask::Collect: return 0;
    case LevelTask::Plow: return 1;
    case LevelTask::Sow: return 2;
    case LevelTask::Water: return 3;
    default: return -1;
    }
}

const SceneObject* FindTagged(const SceneObject& root, const std::string& tag) {
    const SceneObject* found = nullptr;
    // The walk cannot stop early, so the check on found keeps the first match in depth-first
    // order. Null means that no object under the root, nor the root itself, has the tag.
    Walk(root, [&](const SceneObject& o) {
        if (!found && o.tag == tag) found = &o;
    });
    return found;
}

// Zones the guide sends the driver to, drawn on the ground.
const std::set<std::string> kGuideTargetTags = {"Finish",           "GroundMachine",  "PlowingMachine", "SeedsMachine",
                                                "WaterTankMachine", "HarvestMachine", "MaizeMachine",   "TrollyMachine",
                                                "FiilingStation",   "TractorEnter"};

bool HasChildNamed(const SceneObject& o, const std::string& name) {
    // Looks at direct children only, so a pad deeper down does not count.
    for (int i = 0; i < o.transform().childCount(); ++i)
        if (o.transform().GetChild(i)->gameObject()->name == name) return true;
    return false;
}

class GameplayContent : public AutopilotFixture {
protected:
    void Load(int level) {
        // The prefs are written before the scene loads, so that it comes up for this level in
        // challenge mode.
        PrefsManager::SetCurrentLevel(level);
        PrefsManager::SetGameMode("challange");
        engine->LoadScene(2);
        Step();
    }
};

TEST_F(GameplayContent, GuideTextsNameTheSideOfTheTrackWhereTheirStageLeads) {
    for (const LevelEntry& entry : content::LevelTable()) {
        SCOPED_TRACE("level " + std::to_string(entry.number));
        Load(entry.number);
        const SceneObject* house = engine->Find("House");
        const SceneObject* barn = engine->Find("Barn");
        ASSERT_TRUE(house && barn);
        // A negative product means that the two stand on opposite sides of x = 0, for example at
        // -40 and 40. The side test below depends on this.
        ASSERT_LT(barn->transform().position().x * house->transform().position().x, 0.f) << "they face each other";
        // Levels count from 1 and the list from 0.
        const PathsOfLevels& record = LevelWiseTractors::instance->pathsOfLevels[static_cast<size_t>(entry.number - 1)];
        int named = 0;
        for (size_t stage = 0; stage < record.Guidlines.size(); ++stage) {
            const std::string& text = record.Guidlines[stage];
            const bool houseSide = text.find("white house's side") != std::string::npos;
            const bool barnSide = text.find("red barn's side") != std::string::npos;
            // A text that names neither side makes no claim to check.
            if (!houseSide && !barnSide) continue;
            ++named;
            // Both flags cannot be false here, so being unequal means that the text names exactly
            // one side.
            EXPECT_NE(houseSide, barnSide) << text;
            // Where the stage's guide path ends.
            const Transform& path = record.Paths[stage]->transform();
            ASSERT_GT(path.childCount(), 0);
            // The last arrow marks the end of the path; the count is asserted first because an
            // empty path would give index -1.
            const float x = path.GetChild(path.childCount() - 1)->position().x;
            const SceneObject* side = houseSide ? house : barn;
            // A positive product puts the path's end on the same side of x = 0 as the named
            // building: 12 and 40 pass, -12 and 40 do not.
            EXPECT_GT(x * side->transform().position().x, 0.f) << "stage " << stage << ": " << text;
        }
        // Without this, a level whose texts named no side would pass with nothing checked.
        EXPECT_GE(named, 1) << "the texts say where to go";
    }
}

TEST_F(GameplayContent, EveryLevelHasItsListsGuideStagesPatchesAndZoneTags) {
    for (const LevelEntry& entry : content::LevelTable()) {
        const int level = entry.number;
        SCOPED_TRACE("level " + std::to_string(level));
        Load(level);
        LevelManger* levels = LevelManger::instance.get();
        LevelWiseTractors* guide = LevelWiseTractors::instance.get();
        ObjectiveHandler* chain = ObjectiveHandler::instance.get();
        // Everything below goes through these instances, so the test stops here if one is missing.
        ASSERT_TRUE(levels && guide && chain && UIManagerObject::instance);

        // Lists read by level index.
        ASSERT_EQ(levels->Levels.size(), 30u);
        ASSERT_EQ(levels->playerposition.size(), 30u);
        ASSERT_EQ(levels->reward.size(), 30u);
        ASSERT_EQ(levels->LevelWiseCoins.size(), 30u);
        ASSERT_EQ(guide->pathsOfLevels.size(), 30u);
        EXPECT_EQ(levels->Players.size(), 2u);
        EXPECT_EQ(levels->SecondPlayers.size(), 2u);
        EXPECT_EQ(levels->reward[level - 1], entry.reward);
        EXPECT_EQ(levels->LevelWiseCoins[level - 1], entry.extraCoins);
        EXPECT_TRUE(levels->playerposition[level - 1]);
        ASSERT_EQ(chain->AllObjectives.size(), 21u);
        // The chain has 21 entries for 30 levels. Level 21 reads index 20, the last one, and from
        // level 22 on the first entry is used.
        const size_t chainIndex = level - 1 > 20 ? 0 : static_cast<size_t>(level - 1);
        ASSERT_FALSE(chain->AllObjectives[chainIndex].All.empty());
        EXPECT_FALSE(chain->AllObjectives[chainIndex].All[0].AsociatedObjects.empty());

        SceneObject* root = levels->Levels[level - 1].get();
        ASSERT_TRUE(root && root->activeSelf());
        // Exactly one level may be active, or zones and clocks of two levels would work at once.
        for (int other = 1; other <= 30; ++other) {
            if (other == level) continue;
            EXPECT_FALSE(levels->Levels[other - 1]->activeSelf());
        }

        // The level's own timer.
        auto* clock = root->GetComponentInChildren<TimeController>();
        ASSERT_TRUE(clock);
        ASSERT_EQ(clock->timeToCompleteLevels.size(), 30u);
        EXPECT_EQ(clock->timeToCompleteLevels[level - 1], entry.timeAllowed);
        EXPECT_EQ(clock->timeForFreeCoin, entry.freeDriveSeconds);

        // Every guide stage a zone can switch to: a path with arrows and a text.
        const PathsOfLevels& record = guide->pathsOfLevels[level - 1];
        // Each level has five stages even if its task uses fewer, since a zone may switch to any
        // of them by number.
        ASSERT_EQ(record.Paths.size(), 5u);
        ASSERT_EQ(record.Guidlines.size(), 5u);
        for (int stage = 0; stage < 5; ++stage) {
            ASSERT_TRUE(record.Paths[stage]) << "stage " << stage;
            EXPECT_GT(record.Paths[stage]->transform().childCount(), 0) << "stage " << stage;
            EXPECT_FALSE(record.Guidlines[stage].empty()) << "stage " << stage;
        }
        // Stage 0 is the one on show after the load, and its text must already be in the guide's
        // label.
        EXPECT_TRUE(record.Paths[0]->activeSelf());
        EXPECT_EQ(guide->Guiding->text, entry.guides[0]);
        ASSERT_TRUE(record.FinishPoint);
        EXPECT_EQ(record.FinishPoint->tag, "Finish");
        // Hidden at the start, so a driver cannot finish before the work is done; the tag search
        // still finds it, as the walk enters inactive objects.
        EXPECT_FALSE(record.FinishPoint->activeSelf());

        // Markers: one entry per marker the field-work scripts name, all hidden at the start.
        ASSERT_EQ(record.MachinesOfTractors.size(), 4u);
        ASSERT_EQ(record.arays.size(), 4u);
        for (const Ref<SceneObject>& m : record.MachinesOfTractors) EXPECT_FALSE(m->activeSelf());
        // Tasks without a marker return -1 and skip this, which also keeps the cast to an index
        // valid.
        if (const int marker = MarkerOf(entry.task); marker >= 0) {
            EXPECT_TRUE(FindTagged(*record.MachinesOfTractors[static_cast<size_t>(marker)], MachineTag(entry)))
                << "marker " << marker << " has no " << MachineTag(entry) << " zone to set the machine down in";
        }

        // Patches: the record counts exactly what is placed.
        EXPECT_EQ(record.ValOfPatch, entry.patches);
        EXPECT_EQ(record.TotalPatch, entry.patches);
        int patches = 0;
        int bushes = 0;
        const SceneObject* bushGroup = nullptr;
        Walk(*root, [&](const SceneObject& o) {
            // A loading bay carries the same script but is not a patch of the field, so it is left
            // out of the count.
            if (o.GetComponent<PlowingScript>() && o.tag != "LoadingBay") ++patches;
            if (o.tag == "Bushes") {
                ++bushes;
                // Keeps the parent of the last bush met. The child count checked further down
                // fails if the bushes are spread over several groups.
                bushGroup = o.transform().parent()->gameObject();
            }
            // A vehicle's zone handler picks its action by tag, so a work piece with one of those
            // tags would set off that action when driven over.
            if (o.GetComponent<PlowingScript>() || o.tag == "Bushes" || o.tag == "Patch") {
                EXPECT_EQ(kHandlerTags.count(o.tag), 0u) << o.name << " carries the handler tag " << o.tag;
            }
        });
        if (entry.task == LevelTask::Plane) {
            // The group falls below 200 children on the last bush: the leftovers carry no collider.
            ASSERT_TRUE(bushGroup);
            EXPECT_EQ(bushes, entry.bushes);
            // On a planing level the bushes themselves are the patches that the record counts.
            EXPECT_EQ(entry.patches, bushes);
            // The leftovers are children of the same group, so they belong to this sum although
            // they are not tagged as bushes.
            EXPECT_EQ(bushGroup->transform().childCount(), bushes + content::kScrubLeftovers);
            for (const Transform* child : bushGroup->transform().children()) {
                const SceneObject* o = child->gameObject();
                if (!o->CompareTag("Bushes")) {
                    EXPECT_FALSE(o->GetComponent<Collider>()) << o->name;
                }
            }
        } else {
            EXPECT_EQ(patches, entry.patches);
        }
        // The work bar is wanted exactly where there is something to count.
        EXPECT_EQ(record.WorkingFillerImage, entry.patches > 0);

        // The zone tags of the task's flow, in the level or on the vehicle that plays it.
        const std::set<std::string> tags = TagsUnder(*root);
        // Requires the listed tags but allows others, so scenery and extra zones can be added
        // without touching this test.
        for (const std::string& tag : ExpectedTags(entry)) EXPECT_EQ(tags.count(tag), 1u) << "missing " << tag;
        if (entry.task == LevelTask::Wash) {
            EXPECT_TRUE(root->GetComponentInChildren<WashPointScript>(true));
        }

        // The vehicle of the run, and what it carries.
        if (entry.task == LevelTask::Spray) {
            auto* decider = root->GetComponentInChildren<TractorSimProDecider>();
            ASSERT_TRUE(decider);
            ASSERT_EQ(decider->Tractor.size(), 2u);
            EXPECT_TRUE(decider->Tractor[0]->activeSelf()) << "the standard robot flies";
            EXPECT_FALSE(levels->selectPlayer->activeSelf()) << "the tractor waits to be called in";
            continue;
        }
        SceneObject* vehicle = guide->SelectedVehicle.get();
        ASSERT_TRUE(vehicle);
        EXPECT_TRUE(vehicle->activeSelf());
        // Harvest levels take their vehicle from the second list, the others from the first; both
        // use entry 0, the standard one.
        EXPECT_EQ(vehicle,
                  entry.task == LevelTask::Harvest ? levels->SecondPlayers[0].get() : levels->Players[0].get());
        EXPECT_EQ(vehicle->tag, "Player") << "the wash point meets the tractor's own collider";
        const std::string carried = CarriedWorkTag(entry.task);
        if (!carried.empty()) {
            const SceneObject* zone = FindTagged(*vehicle, carried);
            ASSERT_TRUE(zone) << "the vehicle carries no " << carried << " zone";
            if (entry.task == LevelTask::Collect) {
                const Transform* body = &zone->transform();
                // Climbs exactly four parents, stopping early if the chain runs out so that a
                // shallower trolley fails the assertion and does not crash.
                for (int up = 0; up < 4 && body; ++up) body = body->parent();
                ASSERT_TRUE(body);
                EXPECT_EQ(body->gameObject(), vehicle) << "the trolley's zone sits four levels below the tractor";
                // The object reached must be the one with the body, because the trolley's zone
                // acts on whatever lies four levels up.
                EXPECT_TRUE(body->gameObject()->GetComponent<Rigidbody>());
            }
        }
        // A lower bound: a harvest vehicle needs two machine slots, the others six. The component
        // is used without a check, so a vehicle without it stops the run here.
        EXPECT_GE(vehicle->GetComponent<TriggerObject>()->AttachMachines.size(),
                  entry.task == LevelTask::Harvest ? 2u : 6u);
    }
}

TEST_F(GameplayContent, TheStatementHoldsTheGameUntilContinue) {
    // Level 13 is a corn sowing level, so the text has to name both the machine and the crop.
    Load(13);
    UIManagerObject* hud = UIManagerObject::instance.get();
    EXPECT_TRUE(hud->ObjectivePanel->activeSelf());
    EXPECT_EQ(hud->objectiveText->text,
              "Pick Up The Tractor And Attach Seeding Machine And Disseminate Corn Seeds In Fields.");
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_FALSE(hud->driveControlsCanvas->activeSelf());
    ASSERT_TRUE(ui::PressButton(*engine, content::HudButtons::kContinue));
    // Checked with no step in between: the press itself lets time run again, while the controls
    // come later.
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(hud->driveControlsCanvas->activeSelf()) << "the opening shot plays first";
    // Gives the opening shot up to 3 seconds to end.
    ASSERT_TRUE(StepUntilShown("DriveControls", 3.f));
    EXPECT_TRUE(hud->WorkingFillerObject->activeSelf()) << "sowing shows the work bar";
}

TEST_F(GameplayContent, StationBoardsTurnTheirFaceToTheDrivingCameraWithoutTilting) {
    for (int level : {6, 9}) {
        SCOPED_TRACE(level);
        Load(level);
        // Time stands until Continue is pressed, and the boards are to be seen as they are in
        // play.
        ASSERT_TRUE(ui::PressButton(*engine, content::HudButtons::kContinue));
        const std::vector<LookAtCameraAlways*> boards = engine->FindObjectsOfType<LookAtCameraAlways>();
        ASSERT_FALSE(boards.empty()) << "the level's station has a board";
        Camera* camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        // The camera is held where the test puts it.
        camera->GetComponent<VehicleFollowCamera>()->SetEnabled(false);
        // The first place is high and close, where a board that tilted towards the camera would
        // show it clearly; the second is low, far off and on another side.
        for (const Vector3& from : {Vector3{-30.f, 25.f, -10.f}, Vector3{40.f, 2.f, 60.f}}) {
            camera->transform().SetPosition(from);
            Step();
            for (LookAtCameraAlways* board : boards) {
                ASSERT_EQ(board->textLookTargetTransform.get(), camera->gameObject());
                const Transform& t = board->transform();
                Vector3 toCamera = camera->transform().position() - t.position();
                // The height is dropped, so the board is asked to turn about the vertical only. A
                // board at the origin facing the first place is compared with the direction (-30,
                // 0, -10).
                toCamera.y = 0.f;
                EXPECT_LT(Vector3::Angle(t.forward(), toCamera), 1.f);
                // Forward could be right in plan with the board still rolled or leaning, so the up
                // axis is checked too.
                EXPECT_LT(Vector3::Angle(t.up(), Vector3::up()), 0.1f);
            }
        }
    }
}

TEST_F(GameplayContent, AWonLevelIsFilmedFromBesideTheVehicleUntilItsPanel) {
    const struct {
        const char* mode;
        bool filmed;
    } cases[] = {{"challange", true}, {"free", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // The prefs are set by hand, because the fixture's Load always picks challenge mode.
        PrefsManager::SetCurrentLevel(6);
        PrefsManager::SetGameMode(c.mode);
        engine->LoadScene(2);
        Step();
        ASSERT_TRUE(ui::PressButton(*engine, content::HudButtons::kContinue));
        StepSeconds(4.f); // past the level intro
        SceneObject* shot = engine->Find("FinishShotCamera");
        ASSERT_NE(shot, nullptr);
        Camera* camera = shot->GetComponent<Camera>();
        // The camera exists from the start and merely waits, so its enabled flag, and not its
        // presence, tells whether it films.
        EXPECT_FALSE(camera->enabled());
        UIManagerObject::instance->ShowLevelCompleteAfter(2.f);
        // Stops a tenth of a second before the panel is due, while the shot should still be on.
        StepSeconds(1.9f);
        EXPECT_EQ(camera->enabled(), c.filmed);
        // In free mode the camera stays off, so there is no framing to check.
        if (!c.filmed) continue;
        EXPECT_GT(camera->depth, Camera::main()->depth) << "drawn over the driving camera";
        // The vehicle is taken from the follow camera that the shot refers to, so it is the one
        // the player was driving.
        const SceneObject* vehicle =
            engine->Find("FinishShotCamera")->GetComponent<content::FinishShot>()->followCamera->target.get();
        ASSERT_NE(vehicle, nullptr);
        const Vector3 toVehicle = vehicle->transform().position() - shot->transform().position();
        EXPECT_LT(toVehicle.magnitude(), 14.f);
        // The angle between the camera's forward axis and the line to the vehicle: under 3 degrees
        // keeps it near the middle of the picture.
        EXPECT_LT(Vector3::Angle(shot->transform().forward(), toVehicle), 3.f);
        EXPECT_FALSE(UIManagerObject::instance->levelCompleteMenu->activeSelf());
        // Takes the time to 2.1 seconds, just past the delay asked for above.
        StepSeconds(0.2f);
        EXPECT_TRUE(UIManagerObject::instance->levelCompleteMenu->activeSelf());
    }
}

TEST_F(GameplayContent, TheHudCarriesTheMinimap) {
    Load(2);
    SceneObject* holder = engine->Find("MinimapHolder");
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(holder->GetComponent<Minimap>(), nullptr);
}

} // namespace
} // namespace tf::test

namespace tf::test {
namespace {

TEST_F(GameplayContent, GuideTargetsAreDrawnHazardsWarnAndTheGuidedWayIsFreeOfSolids) {
    constexpr float kWarnedAtLeast = 3.f; // metres of warning zone around each hazard
    constexpr float kVehicleRadius = 1.2f;
    // The default layers with the ground's bit cleared, so the sweep cannot hit the field it runs
    // over. If the ground were layer 3, bit 3 of the mask would be 0.
    const int scenery = Physics::DefaultRaycastLayers & ~(1 << content::kGroundLayer);
    for (const LevelEntry& entry : content::LevelTable()) {
        SCOPED_TRACE("level " + std::to_string(entry.number));
        Load(entry.number);
        const SceneObject& root = *LevelManger::instance->Levels[entry.number - 1];
        std::vector<Bounds> hazards, warnings;
        Walk(root, [&](const SceneObject& o) {
            // Comes before the active check below, so targets that are still hidden must have
            // their pad too.
            if (kGuideTargetTags.count(o.tag)) {
                EXPECT_TRUE(HasChildNamed(o, "ZonePad")) << o.name << " " << o.tag;
            }
            const Collider* zone = o.GetComponent<Collider>();
            // An inactive zone cannot be driven into, so it is neither a hazard nor a warning.
            if (!zone || !o.activeInHierarchy()) return;
            if (o.tag == "Failed" || o.tag == "Hardel") hazards.push_back(zone->bounds());
            if (o.tag == "HazardNear") warnings.push_back(zone->bounds());
        });
        // With no hazards the loop below would pass without checking anything.
        ASSERT_FALSE(hazards.empty());
        for (const Bounds& hazard : hazards) {
            Bounds around = hazard;
            // Extents are half sizes, so adding 3 moves each side out by 3 m: a hazard 4 m wide
            // becomes 10 m wide. The height is left as it is.
            around.extents += Vector3{kWarnedAtLeast, 0.f, kWarnedAtLeast};
            const bool warned = std::any_of(warnings.begin(), warnings.end(), [&](const Bounds& w) {
                // For boxes along the axes, holding two opposite corners means holding the whole
                // box. One warning zone must do this alone; two that cover it together do not
                // count.
                return w.Contains(around.min()) && w.Contains(around.max());
            });
            EXPECT_TRUE(warned) << "hazard at " << hazard.center.x << ", " << hazard.center.z;
        }

        // A tractor-wide ball swept along every stage's arrows meets no solid scenery: stands, stations and
        // buildings never stand in the way the guide shows.
        for (const Ref<SceneObject>& path : LevelWiseTractors::instance->pathsOfLevels[entry.number - 1].Paths) {
            const Transform& arrows = path->transform();
            // Each leg runs from the arrow before to this one, so a path with a single arrow has
            // no leg to sweep.
            for (int i = 1; i < arrows.childCount(); ++i) {
                Vector3 from = arrows.GetChild(i - 1)->position(), to = arrows.GetChild(i)->position();
                // Puts the ball's centre at 1.4 m, so with a radius of 1.2 m its lowest point
                // stays 0.2 m above y = 0 and low edges do not count as obstacles.
                from.y = to.y = kVehicleRadius + 0.2f;
                const Vector3 leg = to - from;
                // Two arrows on the same spot give no direction to normalise.
                if (leg.magnitude() < 0.01f) continue;
                RaycastHit hit;
                // A hit on something with a rigid body is not counted, since vehicles and loose
                // objects are not scenery. The collider is read only after the cast has reported a
                // hit.
                const bool blocked =
                    Physics::SphereCast(from, kVehicleRadius, leg.normalized(), hit, leg.magnitude(), scenery) &&
                    !hit.collider->attachedRigidbody();
                // The name is read only when blocked, because without a hit there is no collider
                // to ask.
                EXPECT_FALSE(blocked) << path->name << " arrow " << i << " runs into "
                                      << (blocked ? hit.collider->gameObject()->name : "");
            }
        }
    }
}

} // namespace
} // namespace tf::test
