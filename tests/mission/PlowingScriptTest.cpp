// Field work: patches worked by the machines' zones, the stage completion of each machine, spraying,
// harvesting, and the trolley loaded heap by heap at a loading point.
#include "mission/PlowingScript.h"

#include "ZoneFixture.h"
#include "platform/anim/Animator.h"

namespace tf::test {
namespace {

class PlowingScriptTest : public ZoneFixture {
protected:
    // A work patch: a trigger box with the script, a hidden mesh and the look children 0 and 1.
    SceneObject* Patch(const std::string& name, const Vector3& position, bool afterLookShown = false) {
        SceneObject* p = Zone(name, "Untagged", position);
        auto batch = engine->BatchActivation();
        p->AddComponent<MeshRenderer>()->SetEnabled(false);
        p->CreateChild("Before");
        // Child 1 normally starts hidden and is revealed by working the patch. Watering goes the
        // other way and hides it, so watered patches must start with it shown for the change to be
        // visible.
        p->CreateChild("After")->SetActive(afterLookShown);
        p->AddComponent<PlowingScript>();
        return p;
    }
    static bool MeshShown(SceneObject* patch) { return patch->GetComponent<MeshRenderer>()->enabled(); }
    // A patch counts as dealt with when both its script and its box are gone. The object and its
    // mesh stay in the field, but it can no longer be entered, which keeps it from being counted
    // twice.
    static bool Counted(SceneObject* patch) {
        return !patch->GetComponent<PlowingScript>() && !patch->GetComponent<BoxCollider>();
    }
    // ValOfPatch counts down the patches left while TotalPatch stays as the base for the
    // percentage, so both start equal.
    void SetPatches(int level, int patches) { Record(level).ValOfPatch = Record(level).TotalPatch = patches; }
};

TEST_F(PlowingScriptTest, EachMachineCountsItsPatchesAndTheLastOneShowsItsMarkerModel) {
    // The marker is the index of the level's marker object, and pro picks the child shown inside
    // it. Levels 2 and 12 repeat the plow with both choices, 1 and 0.
    const struct {
        int level;
        const char* tag;
        int marker;
        void (*choosePro)(int);
        int pro;
    } cases[] = {
        {2, "PlowGround", 1, &PrefsManager::SetGroundPlowPro, 1},
        {12, "PlowGround", 1, &PrefsManager::SetGroundPlowPro, 0},
        {3, "SeedsGround", 2, &PrefsManager::SetGroundSeederPro, 1},
        {4, "WaterTankGround", 3, &PrefsManager::SetWaterTankerPro, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag + std::string(" level ") + std::to_string(c.level));
        c.choosePro(c.pro);
        const bool water = std::string(c.tag) == "WaterTankGround";
        std::vector<SceneObject*> patches;
        SceneObject* tractor = nullptr;
        // The lambda captures the loop's locals by reference, so Play must run it within the same
        // pass, while patches and tractor still exist.
        scene = [&](Engine&) {
            SetPatches(c.level, 3);
            for (int i = 0; i < 3; ++i)
                patches.push_back(Patch("Patch" + std::to_string(i), {10.f * float(i + 1), 0, 0}, water));
            tractor = Body("Tractor", {0, 0, 0});
            // Two work zones reach each patch in the same step: it still counts once.
            CarriedZone(tractor, "WorkZone", c.tag);
            CarriedZone(tractor, "WorkZone2", c.tag);
        };
        patches.clear();
        Play(c.level);

        MoveTo(tractor, {10, 0, 0});
        Step();
        EXPECT_EQ(Record(c.level).ValOfPatch, 2);
        EXPECT_TRUE(MeshShown(patches[0]));
        EXPECT_EQ(Child(patches[0], 1)->activeSelf(), false) << "watering hides the dry look; others keep it";
        // One of three patches is done and two are left: the text gives the share done, (3 - 2) /
        // 3 as 33, while the filler gives the share left, 2 / 3.
        EXPECT_EQ(g.percentage->text, "33 % ");
        EXPECT_NEAR(g.workingFiller->fillAmount(), 2.f / 3.f, 1e-6f);
        EXPECT_TRUE(Counted(patches[0])) << "a counted patch loses its zone and script";
        EXPECT_FALSE(patches[2]->GetComponent<PlowingScript>()->Worked());

        MoveTo(tractor, {20, 0, 0});
        Step();
        EXPECT_EQ(Record(c.level).ValOfPatch, 1);
        // With one patch left the stage is still open and the marker hidden; only working that
        // patch finishes it.
        EXPECT_FALSE(PlowingScript::Done);
        EXPECT_FALSE(Marker(c.level, c.marker)->activeSelf());

        MoveTo(tractor, {30, 0, 0});
        Step();
        EXPECT_TRUE(PlowingScript::Done);
        // The end is recognised while the counter stands at 1, so it never reaches 0 here. Code
        // that waits for 0 would not see the stage finish; Done is the signal to read.
        EXPECT_EQ(Record(c.level).ValOfPatch, 1) << "the last patch is not counted";
        EXPECT_FALSE(Counted(patches[2]));
        EXPECT_TRUE(patches[2]->GetComponent<PlowingScript>()->Worked()) << "the last keeps its script, worked";
        SceneObject* marker = Marker(c.level, c.marker);
        EXPECT_TRUE(marker->activeSelf());
        // Markers are nested: child pro of the marker is the chosen model, and inside it child 1
        // is switched on and child 0 off. The other model, 1 - pro, stays hidden.
        EXPECT_TRUE(Child(marker, c.pro)->activeSelf());
        EXPECT_TRUE(Child(Child(marker, c.pro), 1)->activeSelf());
        EXPECT_FALSE(Child(marker, 1 - c.pro)->activeSelf());
        EXPECT_FALSE(Child(Child(marker, c.pro), 0)->activeSelf());
        for (int k = 0; k < 4; ++k) {
            if (k != c.marker) {
                EXPECT_FALSE(Marker(c.level, k)->activeSelf()) << k;
            }
        }
        EXPECT_EQ(Stage(), 3);
        EXPECT_EQ(g.percentage->text, "100%");
        EXPECT_TRUE(ObjectiveBox()->activeSelf());
        EXPECT_TRUE(g.fadeInOut->gameObject()->activeSelf());

        // Worked again, the last patch only shows its mesh.
        patches[2]->GetComponent<MeshRenderer>()->SetEnabled(false);
        // Mesh and marker are hidden by hand so that a second visit can be judged on its own. The
        // tractor must leave the patch first, because the work is done on entering the zone.
        marker->SetActive(false);
        MoveTo(tractor, {0, 0, 0});
        Step();
        MoveTo(tractor, {30, 0, 0});
        Step();
        EXPECT_TRUE(MeshShown(patches[2]));
        EXPECT_EQ(Record(c.level).ValOfPatch, 1);
        EXPECT_FALSE(marker->activeSelf());
    }
}

TEST_F(PlowingScriptTest, OnceTheStageIsDoneOtherPatchesStillCountAndTheLastOneDoesNothing) {
    std::vector<SceneObject*> patches;
    SceneObject* plow = nullptr;
    scene = [&](Engine&) {
        SetPatches(2, 2);
        patches = {Patch("Patch0", {10, 0, 0}), Patch("Patch1", {20, 0, 0})};
        plow = Body("Plow", {0, 0, 0});
        CarriedZone(plow, "PlowZone", "PlowGround");
    };
    Play(2);
    // Done is static and so shared by all patches; setting it once stands for a stage finished
    // elsewhere. The first patch still takes the counter from 2 to 1, but the last one shows its
    // mesh and triggers no marker or stage change.
    PlowingScript::Done = true;
    MoveTo(plow, {10, 0, 0});
    Step();
    EXPECT_EQ(Record(2).ValOfPatch, 1);
    EXPECT_TRUE(Counted(patches[0]));
    MoveTo(plow, {20, 0, 0});
    Step();
    EXPECT_TRUE(MeshShown(patches[1]));
    EXPECT_FALSE(Marker(2, 1)->activeSelf());
    EXPECT_EQ(Stage(), 0);
}

TEST_F(PlowingScriptTest, BodiesWithOtherTagsLeaveThePatchAlone) {
    SceneObject* patch = nullptr;
    SceneObject* car = nullptr;
    scene = [&](Engine&) {
        SetPatches(2, 2);
        patch = Patch("Patch", {10, 0, 0});
        car = Body("Car", {0, 0, 0});
        CarriedZone(car, "Zone", "plowground"); // tags compare exactly
    };
    Play(2);
    MoveTo(car, {10, 0, 0});
    Step();
    EXPECT_FALSE(MeshShown(patch));
    EXPECT_EQ(Record(2).ValOfPatch, 2);
    EXPECT_FALSE(Counted(patch));
}

TEST_F(PlowingScriptTest, TheWorkedLookShowsWithTheMeshOnlyWhenItsOwnMachineComes) {
    for (const char* tag : {"PlowGround", "SeedsGround", "WaterTankGround", "Spray", "HarvestGround"}) {
        SCOPED_TRACE(tag);
        SceneObject *patch = nullptr, *look = nullptr, *tractor = nullptr;
        scene = [&](Engine&) {
            SetPatches(2, 2);
            patch = Patch("Patch", {10, 0, 0});
            look = patch->CreateChild("Worked");
            look->SetActive(false);
            patch->GetComponent<PlowingScript>()->workedLook = look;
            // The second patch lies at x = 40, out of the tractor's way, and matches the count of
            // two. The visited patch is then not the last, so it is counted in the ordinary way.
            Patch("Other", {40, 0, 0});
            tractor = Body("Tractor", {0, 0, 0});
            CarriedZone(tractor, "Zone", tag);
        };
        Play(2);
        EXPECT_FALSE(look->activeSelf());
        MoveTo(tractor, {10, 0, 0});
        Step();
        // Spraying and cutting swap the patch's children instead.
        const bool fieldWork = std::string(tag).ends_with("Ground") && std::string(tag) != "HarvestGround";
        EXPECT_EQ(look->activeSelf(), fieldWork);
        EXPECT_EQ(Record(2).ValOfPatch, 1);
    }
}

TEST_F(PlowingScriptTest, SprayingTheLastPatchShowsTheFinishAtStageOneWithoutAMarker) {
    std::vector<SceneObject*> patches;
    SceneObject *robot = nullptr, *spray = nullptr;
    scene = [&](Engine&) {
        SetPatches(5, 2);
        patches = {Patch("Patch0", {10, 0, 0}), Patch("Patch1", {20, 0, 0})};
        robot = Body("Robot", {0, 0, 0});
        SceneObject* zone = CarriedZone(robot, "SprayZone", "Spray");
        // The effect hangs under the zone that enters the patch, not under the patch itself, so it
        // travels with the robot.
        spray = zone->CreateChild("SprayEffect");
        spray->AddComponent<ParticleSystem>();
        spray->SetActive(false);
    };
    Play(5);
    MoveTo(robot, {10, 0, 0});
    Step();
    EXPECT_TRUE(spray->activeSelf());
    EXPECT_TRUE(spray->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(Child(patches[0], 0)->activeSelf());
    EXPECT_TRUE(Child(patches[0], 1)->activeSelf());
    EXPECT_TRUE(Counted(patches[0]));
    EXPECT_FALSE(FinishPoint(5)->activeSelf());

    MoveTo(robot, {20, 0, 0});
    Step();
    EXPECT_TRUE(PlowingScript::Done);
    // The last patch swaps its look like the others, in addition to ending the stage.
    EXPECT_TRUE(Child(patches[1], 1)->activeSelf());
    EXPECT_TRUE(FinishPoint(5)->activeSelf());
    // Spraying ends at stage 1 with the finish point shown, where the other machines end at stage
    // 3 with a marker.
    EXPECT_EQ(Stage(), 1);
    EXPECT_EQ(g.percentage->text, "100%");
    EXPECT_TRUE(ObjectiveBox()->activeSelf());
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(Marker(5, k)->activeSelf()) << k;
}

TEST_F(PlowingScriptTest, HarvestingCutsUntilDoneAndTheCornHeaderRunsOnlyWhileCutting) {
    const struct {
        int level;
        bool maize;
    } cases[] = {{17, true}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        std::vector<SceneObject*> patches;
        SceneObject* harvester = nullptr;
        Animator* header = nullptr;
        scene = [&](Engine&) {
            SetPatches(c.level, 2);
            // Three patches are built but only two are recorded, so the work is done after the
            // second and the third is left to show that cutting has stopped.
            for (int i = 0; i < 3; ++i) {
                patches.push_back(Patch("Patch" + std::to_string(i), {10.f * float(i + 1), 0, 0}));
                patches.back()->GetComponent<PlowingScript>()->Maize = c.maize;
            }
            harvester = Body("Harvester", {0, 0, 0});
            SceneObject* headerObject = harvester->CreateChild("Header");
            // The animator sits on the parent of the cutting zone, so the patch has to reach it
            // from the zone that entered. It starts disabled, which makes any later running the
            // patch's doing.
            header = headerObject->AddComponent<Animator>();
            header->SetEnabled(false);
            CarriedZone(headerObject, "CutZone", "HarvestGround");
        };
        patches.clear();
        Play(c.level);

        MoveTo(harvester, {10, 0, 0});
        Step();
        // The header runs only on maize: it is on after the first of two patches at level 17 and
        // stays off at level 7.
        EXPECT_EQ(header->enabled(), c.maize);
        EXPECT_TRUE(Child(patches[0], 1)->activeSelf());
        EXPECT_EQ(Record(c.level).ValOfPatch, 1);

        MoveTo(harvester, {20, 0, 0});
        Step();
        // Finishing the last patch switches the header off again, so it does not keep running once
        // Done is set.
        EXPECT_FALSE(header->enabled());
        EXPECT_TRUE(PlowingScript::Done);
        EXPECT_TRUE(Marker(c.level, 0)->activeSelf());
        // The harvest marker has no pro level in between: its own child 1 is shown and child 0
        // hidden.
        EXPECT_TRUE(Child(Marker(c.level, 0), 1)->activeSelf());
        EXPECT_FALSE(Child(Marker(c.level, 0), 0)->activeSelf());
        EXPECT_EQ(Stage(), 3);

        // Nothing is cut once the work is done.
        MoveTo(harvester, {30, 0, 0});
        Step();
        EXPECT_TRUE(Child(patches[2], 0)->activeSelf());
        EXPECT_FALSE(header->enabled());
    }
}

class TrolleyLoadingTest : public PlowingScriptTest {
protected:
    // A vehicle whose trolley zone sits four levels below the body, with three heap groups of eight heaps.
    void BuildTrolley() {
        vehicle = Body("Tractor", {0, 0, 0});
        SceneObject* mount = vehicle->CreateChild("Mount");
        SceneObject* hitch = mount->CreateChild("Hitch");
        SceneObject* trolley = hitch->CreateChild("Trolley");
        trolleyZone = CarriedZone(trolley, "TrolleyZone", "TrollyMachine");
        for (int crop = 0; crop < 3; ++crop) {
            SceneObject* group = trolleyZone->CreateChild("Heaps" + std::to_string(crop));
            // The loop makes nine children, 0 to 8. Heaps counts from 1, so child 0 is left out
            // and a full group gives 8.
            for (int h = 0; h <= 8; ++h) group->CreateChild("Heap" + std::to_string(h))->SetActive(false);
        }
    }
    SceneObject* LoadingPoint(bool maize, bool cotton) {
        SceneObject* p = Zone("LoadingPoint", "Untagged", {10, 0, 0}, {3, 3, 3});
        auto batch = engine->BatchActivation();
        // The order matters: children 0, 1 and 2 are the wheat, corn and cotton effects, the same
        // indexes as the heap groups on the trolley.
        for (const char* effect : {"WheatEffect", "CornEffect", "CottonEffect"})
            p->CreateChild(effect)->SetActive(false);
        auto* script = p->AddComponent<PlowingScript>();
        script->Maize = maize;
        script->Cotton = cotton;
        return p;
    }
    // Counts the visible heaps of one crop group, from 0 to 8. It needs BuildTrolley to have run,
    // since it reads trolleyZone.
    int Heaps(int crop) {
        int shown = 0;
        SceneObject* group = Child(trolleyZone, crop);
        for (int h = 1; h <= 8; ++h) shown += Child(group, h)->activeSelf() ? 1 : 0;
        return shown;
    }

    SceneObject *vehicle = nullptr, *trolleyZone = nullptr, *point = nullptr;
};

TEST_F(TrolleyLoadingTest, LoadsEightHeapsEveryFourSecondsAfterTheTrolleyLeftAndThenReleasesIt) {
    scene = [&](Engine&) {
        BuildTrolley();
        point = LoadingPoint(false, false);
    };
    Play(8);
    // The body is made kinematic here so that its release at the eighth heap can be told apart
    // from a body that was free all along.
    vehicle->GetComponent<Rigidbody>()->SetKinematic(true); // held at the loading point
    MoveTo(vehicle, {10, 0, 0});
    Step();
    auto* script = point->GetComponent<PlowingScript>();
    EXPECT_TRUE(Child(point, 0)->activeSelf());
    EXPECT_EQ(script->GObject.get(), trolleyZone);

    // Frames since the trolley came in.
    int frames = 0;
    // Takes a frame number counted from the trolley's entry and steps only the difference, so the
    // visits in between do not shift the schedule. The target must not lie before the current
    // frame.
    auto runTo = [&](int frame) {
        Step(frame - frames);
        frames = frame;
    };
    // Out and in again before the first heap: still one loading, not two.
    MoveTo(vehicle, {0, 0, 0});
    runTo(5);
    MoveTo(vehicle, {10, 0, 0});
    runTo(10);
    MoveTo(vehicle, {0, 0, 0});

    for (int heap = 1; heap <= 8; ++heap) {
        SCOPED_TRACE(heap);
        // Four seconds make 200 frames, and each heap is checked 10 frames to either side. For
        // heap 2 that is frame 390 with one heap and frame 410 with two; a second loading started
        // by the re-entry would put the counts ahead.
        runTo(200 * heap - 10);
        EXPECT_EQ(Heaps(0), heap - 1);
        EXPECT_EQ(script->AmountOfWheat, heap - 1);
        EXPECT_FALSE(PlowingScript::Done);
        EXPECT_TRUE(vehicle->GetComponent<Rigidbody>()->isKinematic());
        runTo(200 * heap + 10);
        EXPECT_EQ(Heaps(0), heap);
        if (heap == 2) {
            // Coming back after the first heap only updates the trolley zone.
            script->GObject = nullptr;
            MoveTo(vehicle, {10, 0, 0});
            runTo(frames + 1);
            EXPECT_EQ(script->GObject.get(), trolleyZone);
            MoveTo(vehicle, {0, 0, 0});
        }
    }
    EXPECT_TRUE(PlowingScript::Done);
    EXPECT_FALSE(vehicle->GetComponent<Rigidbody>()->isKinematic()) << "the full trolley's body is released";
    EXPECT_FALSE(Child(point, 0)->activeSelf());
    EXPECT_TRUE(Marker(8, 0)->activeSelf());
    EXPECT_TRUE(Child(Marker(8, 0), 1)->activeSelf());
    EXPECT_EQ(Stage(), 3);
    EXPECT_TRUE(ObjectiveBox()->activeSelf());
    // Ten seconds would fit two more four-second turns, so a loading that went on would show in
    // the amount of 8 changing.
    StepSeconds(10.f);
    EXPECT_EQ(script->AmountOfWheat, 8);
    EXPECT_EQ(Heaps(0), 8);
}

TEST_F(TrolleyLoadingTest, TheCropFlagsPickHeapsAndEffectAndCornWinsOverCotton) {
    // With both flags set, corn (1) wins; cotton (2) needs maize to be off. Wheat (0), the case
    // without flags, is covered by the test above.
    const struct {
        bool maize, cotton;
        int crop;
    } cases[] = {{true, true, 1}, {false, true, 2}, {true, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.crop);
        scene = [&](Engine&) {
            BuildTrolley();
            point = LoadingPoint(c.maize, c.cotton);
        };
        Play(18);
        // The vehicle is not moved away again here, and the first heap still comes.
        MoveTo(vehicle, {10, 0, 0});
        Step();
        for (int effect = 0; effect < 3; ++effect) EXPECT_EQ(Child(point, effect)->activeSelf(), effect == c.crop);
        // Just past the first four seconds, so exactly one heap is expected in the chosen group
        // and none in the other two.
        StepSeconds(4.2f);
        for (int crop = 0; crop < 3; ++crop) EXPECT_EQ(Heaps(crop), crop == c.crop ? 1 : 0) << crop;
    }
}

} // namespace
} // namespace tf::test
