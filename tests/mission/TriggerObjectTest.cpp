// The vehicle's zone handler: outcomes, coins, machine pick-up and set-down, stations, the red signal, the
// plow blade and the dirt overlays, all met by a vehicle body moving through trigger zones.
#include "mission/TriggerObject.h"

#include "ZoneFixture.h"
#include "mission/PlowingScript.h"
#include "platform/device/Device.h"

#include <algorithm>

namespace tf::test {
namespace {

// Each test sets up its zones in the scene callback and calls Play, then moves the vehicle and
// steps. The two pointers are filled in by that callback, so they are valid only after Play and
// change with each new one.
class TriggerObjectTest : public ZoneFixture {
protected:
    // A standing machine: children 0..4 (markers and loads) and its zone as child 5.
    SceneObject* Stand(const std::string& name, const std::string& tag, const Vector3& at,
                       SceneObject* parent = nullptr) {
        // A given parent keeps its place and its own children and gains just the zone. It must
        // already have five children for the zone to become child 5, which the set-down tests look
        // up.
        SceneObject* stand = parent ? parent : engine->CreateObject(name);
        if (!parent) {
            stand->transform().SetPosition(at);
            for (int i = 0; i < 5; ++i) stand->CreateChild(name + std::to_string(i));
        }
        Zone(name + "Zone", tag, at, {2, 2, 2}, stand);
        return stand;
    }
    // The handler holds a vehicle by making its body kinematic, so that flag is what tells held
    // from free.
    bool Held() { return vehicle->GetComponent<Rigidbody>()->isKinematic(); }
    // The tests use entry 1 for the plow, 2 for the seeder, and 4 and 5 for the two trolleys.
    SceneObject* Carried(int i) { return t->AttachMachines[static_cast<size_t>(i)].get(); }
    // Steps until the carried machine shows (at most frames); the number of frames taken, or -1.
    int StepUntilShown(SceneObject* o, int frames) {
        for (int i = 1; i <= frames; ++i) {
            Step();
            if (o->activeSelf()) return i;
        }
        return -1;
    }

    TriggerObject* t = nullptr;
    SceneObject* vehicle = nullptr;
};

TEST_F(TriggerObjectTest, TheDirtOverlayStartsFromTheLevelNumberAndTheFoamIsClear) {
    // Levels 1 and 10 fit (level - 1) / 10. Later ones count tenths within their ten: 11 gives
    // 0.1, 15 gives 0.5, and 20 and 30 give the full 1.
    const struct {
        int level;
        float dirt;
    } cases[] = {{1, 0.f}, {10, 0.9f}, {15, 0.5f}, {20, 1.f}, {11, 0.1f}, {30, 1.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        scene = [&](Engine&) { t = Vehicle("Tractor", {0, 0, 0}); };
        Play(c.level);
        EXPECT_FLOAT_EQ(t->C_Dirt.a, c.dirt);
        // The level changes the alpha only; the brown stays as it is.
        EXPECT_EQ(t->Dirt->color(), (Color{0.4f, 0.3f, 0.2f, c.dirt}));
        EXPECT_EQ(t->C_SoapFoam, (Color{0.9f, 0.9f, 1.f, 0.f}));
        EXPECT_EQ(t->SoapFoam->color(), t->C_SoapFoam);
    }
}

TEST_F(TriggerObjectTest, TheFinishOffersTheRatePanelOnlyOnlineAndActsOnce) {
    // The offer needs both a reachable network and a player who has not rated yet, so each of the
    // last two cases takes one of these away.
    const struct {
        bool online;
        int rated;
        bool ratePanel;
    } cases[] = {{true, 0, true}, {false, 0, false}, {true, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.online) + " " + std::to_string(c.rated));
        // Network state and saved rating are set before Play, so they are in place for the whole
        // round.
        NetModule::Of(*engine).reachable = c.online;
        PrefsManager::SetRateUs(c.rated);
        SceneObject* crash = nullptr;
        scene = [&](Engine&) {
            t = Vehicle("Tractor", {0, 0, 0});
            vehicle = t->gameObject();
            Zone("Finish", "Finish", {10, 0, 0});
            crash = Zone("Water", "Failed", {20, 0, 0});
        };
        Play(4);
        // Moving the body does not trigger anything by itself; the zone is met in the step that
        // follows.
        MoveTo(vehicle, {10, 0, 0});
        Step();
        EXPECT_FALSE(t->IsOnce);
        EXPECT_TRUE(Held());
        EXPECT_EQ(z.ratePanel->activeSelf(), c.ratePanel);
        EXPECT_EQ(g.driveControls->activeSelf(), !c.ratePanel);
        // The complete panel is due two seconds after the finish: not within 1.9, but within the
        // next 0.2. With the rate panel up it must stay away.
        EXPECT_EQ(Showings(g.levelCompleteMenu, 1.9f), 0);
        EXPECT_EQ(Showings(g.levelCompleteMenu, 0.2f), c.ratePanel ? 0 : 1);
        // Finished is finished: the clock stands still, whether the rate offer or the complete panel is up.
        EXPECT_TRUE(g.hud->EndingAsked());

        // In and out of the finish again, then into a crash zone: nothing more happens.
        MoveTo(vehicle, {0, 0, 0});
        Step();
        MoveTo(vehicle, {10, 0, 0});
        Step();
        MoveTo(vehicle, {20, 0, 0});
        EXPECT_EQ(Showings(g.levelCompleteMenu, 3.f), 0);
        EXPECT_FALSE(g.levelFailMenu->activeSelf());
        // Still showing, so the crash zone was not acted on.
        EXPECT_TRUE(crash->activeSelf());
    }
}

TEST_F(TriggerObjectTest, AHurdleOrACrashFailsTheRunOnceWithItsStatement) {
    // The hurdle's statement is the panel's own title: a line saying what ended the run stands in for it.
    const struct {
        const char* first;
        const char* statement;
        const char* reason;
        int vibrations;
    } cases[] = {
        {"Hardel", "Level Failed", "You hit the barrier across the road.", 1},
        {"Failed", "Crashed!!! \n Drive carefully.", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // The counter keeps running across rounds, so the difference is what counts.
        const int before = Device::vibrationCount();
        scene = [&](Engine&) {
            t = Vehicle("Tractor", {0, 0, 0});
            vehicle = t->gameObject();
            Zone("First", c.first, {10, 0, 0});
            Zone("Hurdle", "Hardel", {20, 0, 0});
            Zone("Finish", "Finish", {30, 0, 0});
        };
        Play(7);
        // The three zones are crossed within three frames, well inside the two-second delay of the
        // first outcome. The later hurdle and finish must neither replace its statement nor add a
        // vibration.
        MoveTo(vehicle, {10, 0, 0});
        Step();
        MoveTo(vehicle, {20, 0, 0});
        Step();
        MoveTo(vehicle, {30, 0, 0});
        Step();
        EXPECT_EQ(Device::vibrationCount() - before, c.vibrations);
        // A failed run does not hold the vehicle, unlike a finish.
        EXPECT_FALSE(Held());
        StepSeconds(1.9f);
        EXPECT_FALSE(g.levelFailMenu->activeSelf());
        StepSeconds(0.2f);
        EXPECT_TRUE(g.levelFailMenu->activeSelf());
        EXPECT_EQ(g.failStatement->text, c.statement);
        EXPECT_EQ(g.failReason->text, c.reason);
        // The two labels take turns: with a reason the title is hidden, without one the reason is.
        EXPECT_EQ(g.failReason->gameObject()->activeSelf(), *c.reason != '\0');
        EXPECT_EQ(g.failStatement->gameObject()->activeSelf(), *c.reason == '\0');
        EXPECT_FALSE(g.levelCompleteMenu->activeSelf());
        // The time scale is global, so it is put back for the next round, whose waits count on
        // running time.
        Time::SetTimeScale(1.f);
    }
}

TEST_F(TriggerObjectTest, HittingAHurdleRumblesThePadUnlessVibrationIsSwitchedOff) {
    const struct {
        const char* name;
        int saved;
        int rumbles;
    } cases[] = {
        {"vibration on by default", -1, 1},
        {"vibration switched off", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int motorRuns = 0;
        // Stands in for the pad's motor: it counts its runs and reports success, since the count
        // is above zero after the increment.
        Device::SetMotor(*engine, [&] { return ++motorRuns > 0; });
        if (c.saved >= 0) engine->store().SetInt(Device::kVibrationKey, c.saved);
        const int before = Device::rumbleCount();
        scene = [&](Engine&) {
            t = Vehicle("Tractor", {0, 0, 0});
            vehicle = t->gameObject();
            Zone("Hurdle", "Hardel", {10, 0, 0});
        };
        Play(1);
        MoveTo(vehicle, {10, 0, 0});
        Step();
        EXPECT_EQ(motorRuns, c.rumbles);
        EXPECT_EQ(Device::rumbleCount() - before, c.rumbles);
        Time::SetTimeScale(1.f);
    }
}

TEST_F(TriggerObjectTest, ThreeCoinsPayThirtyOnTheCounterAndThirtySavedCoins) {
    std::vector<SceneObject*> coins;
    scene = [&](Engine&) {
        t = Vehicle("Tractor", {0, 0, 0});
        vehicle = t->gameObject();
        CarriedZone(vehicle, "Hitch", "Untagged"); // a second collider of the vehicle meets each coin too
        // Ten metres apart, so a move meets one coin at a time.
        for (int i = 0; i < 3; ++i)
            coins.push_back(Zone("Coin" + std::to_string(i), "coin", {10.f * float(i + 1), 0, 0}));
    };
    PrefsManager::SetCoinsValue(500);
    Play(3);
    for (int i = 0; i < 3; ++i) {
        MoveTo(vehicle, {10.f * float(i + 1), 0, 0});
        Step();
        EXPECT_FALSE(coins[static_cast<size_t>(i)]->activeSelf());
    }
    // Ten per coin. Had both colliders of the vehicle been counted, this would be 60.
    EXPECT_EQ(g.levels->coincounter, 30);
    EXPECT_EQ(Child(g.coinCounter, 0)->GetComponent<ui::Text>()->text, "30");
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 530);
    EXPECT_TRUE(t->coinEffect->activeSelf());
    EXPECT_TRUE(t->coinEffect->GetComponent<ParticleSystem>()->isPlaying());
    // One sound per coin, again in spite of the second collider.
    EXPECT_EQ(ClipsOn(*t->coinEffect->GetComponent<AudioSource>()).size(), 3u);
}

TEST_F(TriggerObjectTest, APlowIsPickedUpThreeSecondsAfterEntryAndSetDownOnItsMarkerAtOnce) {
    SceneObject *stand = nullptr, *patch = nullptr, *dust = nullptr, *pose = nullptr;
    scene = [&](Engine& e) {
        t = Vehicle("Tractor", {0, 0, 0});
        vehicle = t->gameObject();
        CarriedZone(Carried(1), "PlowZone", "PlowGround");
        pose = e.CreateObject("SnapPose");
        // A pose unlike the starting one in both place and turn, so snapping to it can be seen.
        pose->transform().SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 90, 0));
        t->ChangeRotation = pose;
        dust = e.CreateObject("Dust");
        dust->SetActive(false);
        t->AttachMachinesEffects = {dust};
        stand = Stand("PlowStand", "PlowingMachine", {20, 0, 0});
        Zone("Field", "Effects", {40, 0, 0}, {10, 4, 10});
        patch = Zone("Patch", "Untagged", {40, 0, 0});
        patch->AddComponent<PlowingScript>();
        // The record asks for a single patch, so plowing the one in the field finishes the job.
        Record(2).ValOfPatch = Record(2).TotalPatch = 1;
        // Built on the level's own marker, whose existing five children make this zone child 5.
        Stand("SetDown", "PlowingMachine", {60, 0, 0}, Marker(2, 1));
    };
    Play(2);

    MoveTo(vehicle, {20, 0, 0});
    Step();
    const int frames = StepUntilShown(Carried(1), 200);
    // Frames are 0.02 s, so 150 of them are three seconds; three more are allowed for the entry
    // and the routine.
    EXPECT_GE(frames, 150) << "3 s of staying";
    EXPECT_LE(frames, 153);
    EXPECT_FALSE(stand->activeSelf());
    EXPECT_FALSE(Child(stand, 0)->activeSelf());
    EXPECT_FALSE(Child(stand, 1)->activeSelf());
    EXPECT_TRUE(Child(stand, 2)->activeSelf());
    EXPECT_FALSE(t->Joint3DText->activeSelf());
    EXPECT_EQ(Stage(), 2);
    EXPECT_TRUE(Held());
    EXPECT_TRUE(g.fadeInOut->gameObject()->activeSelf());
    // Every player's first two parts are moved to the pose, not just the vehicle that met the
    // zone.
    for (SceneObject* player : g.players)
        for (int part = 0; part < 2; ++part) {
            EXPECT_EQ(Child(player, part)->transform().position(), Vector3(1, 2, 3));
            // Rotations are compared by the angle between them, as rounding rules out exact
            // equality.
            EXPECT_LT(Quaternion::Angle(Child(player, part)->transform().rotation(), Quaternion::Euler(0, 90, 0)),
                      0.01f);
        }
    StepSeconds(2.9f);
    EXPECT_TRUE(Held());
    StepSeconds(0.2f);
    EXPECT_FALSE(Held()) << "released 3 s after the pick-up";

    // Plowing inside an effects zone lowers the blade once and shows the dust; the field's only patch ends the work.
    SceneObject* blade = Child(Carried(1), 0);
    MoveTo(vehicle, {40, 0, 0});
    Step(3);
    EXPECT_TRUE(PlowingScript::Done);
    EXPECT_TRUE(Marker(2, 1)->activeSelf());
    EXPECT_TRUE(dust->activeSelf());
    EXPECT_TRUE(t->PlowDown);
    // Three frames inside the zone but one lowering: repeating the 0.6 each frame would give -1.8.
    EXPECT_FLOAT_EQ(blade->transform().localPosition().y, -0.6f);

    // Leaving the field raises it; the marker's zone acts on its first step, the stay time having been served.
    MoveTo(vehicle, {60, 0, 0});
    // This step is the entry into the marker's zone, so the plow is still carried after it. The
    // next one is the first stay and sets it down.
    Step();
    EXPECT_FALSE(dust->activeSelf());
    EXPECT_FLOAT_EQ(blade->transform().localPosition().y, 0.f);
    EXPECT_TRUE(Carried(1)->activeSelf());
    Step();
    EXPECT_FALSE(Carried(1)->activeSelf());
    EXPECT_TRUE(FinishPoint(2)->activeSelf());
    EXPECT_TRUE(Child(Marker(2, 1), 0)->activeSelf());
    EXPECT_FALSE(Child(Marker(2, 1), 5)->activeSelf()) << "the set-down zone hides";
    EXPECT_EQ(Stage(), 4);
    // Cleared with the set-down, so the next job does not count as done already.
    EXPECT_FALSE(PlowingScript::Done);
    EXPECT_TRUE(Held());

    // The set-down holds the vehicle like the pick-up did, so the three seconds are waited out
    // before driving on.
    StepSeconds(3.1f);
    MoveTo(vehicle, FinishPoint(2)->transform().position());
    EXPECT_EQ(Showings(g.levelCompleteMenu, 2.2f), 1);
}

TEST_F(TriggerObjectTest, StayingTooShortInAMachineZoneLetsTheNextOneActOnItsFirstStep) {
    SceneObject *first = nullptr, *second = nullptr;
    scene = [&](Engine&) {
        t = Vehicle("Tractor", {0, 0, 0});
        vehicle = t->gameObject();
        first = Stand("SeederA", "SeedsMachine", {20, 0, 0});
        second = Stand("SeederB", "SeedsMachine", {40, 0, 0});
    };
    Play(3);
    MoveTo(vehicle, {20, 0, 0});
    Step();
    // Just short of the three seconds, so the vehicle leaves before the pick-up is due.
    StepSeconds(2.9f);
    MoveTo(vehicle, {0, 0, 0});
    Step();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(Carried(2)->activeSelf());
    EXPECT_FALSE(t->doneForStay);
    // The stay's timer is not cancelled by leaving. It completes away from the zone, which sets
    // the flag without picking anything up.
    StepSeconds(0.2f);
    EXPECT_TRUE(t->doneForStay) << "the first stay's routine still finishes";
    EXPECT_FALSE(Carried(2)->activeSelf());

    MoveTo(vehicle, {40, 0, 0});
    Step(); // enter
    EXPECT_TRUE(second->activeSelf());
    Step(); // first stay
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(Carried(2)->activeSelf());
    // The earlier stand keeps its machine: the served time is spent on the zone the vehicle is in
    // now.
    EXPECT_TRUE(first->activeSelf());
}

TEST_F(TriggerObjectTest, TrolleyStandsHideAndShowTheirChildrenByLevel) {
    // Child 0 shows after every set-down. The last column names a second child that shows with it,
    // and -1 means there is none.
    const struct {
        int level;
        int carried;
        std::vector<int> hiddenAtPickUp;
        int extraAtSetDown;
    } cases[] = {
        {8, 4, {0, 1, 2, 3}, 2}, {18, 4, {0, 1, 2, 3}, 3}, {28, 4, {0, 1, 2, 3}, 4},
        {9, 5, {0, 1, 2}, 2},    {2, 4, {0, 1, 2, 3}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        SceneObject* stand = nullptr;
        scene = [&](Engine&) {
            t = Vehicle("Tractor", {0, 0, 0});
            vehicle = t->gameObject();
            stand = Stand("TrolleyStand", "TrollyMachine", {20, 0, 0});
            Stand("SetDown", "TrollyMachine", {40, 0, 0}, Marker(c.level, 0));
        };
        Play(c.level);
        MoveTo(vehicle, {20, 0, 0});
        Step();
        // The helper returns -1 when the machine does not appear, and the steps below would be
        // pointless without it.
        ASSERT_GT(StepUntilShown(Carried(c.carried), 200), 0);
        for (int i = 0; i < 5; ++i) {
            const bool hidden =
                std::find(c.hiddenAtPickUp.begin(), c.hiddenAtPickUp.end(), i) != c.hiddenAtPickUp.end();
            EXPECT_EQ(Child(stand, i)->activeSelf(), !hidden) << i;
        }
        // 9 - 4 = 5 and 9 - 5 = 4: this looks up the other trolley, which must stay hidden.
        EXPECT_FALSE(Carried(9 - c.carried)->activeSelf());

        // Loaded: set down on the level's marker 0.
        PlowingScript::Done = true;
        SceneObject* marker = Marker(c.level, 0);
        // The loading work is not played here, so the done flag and the marker it would reveal are
        // set by hand.
        marker->SetActive(true);
        // Waits out the three-second hold that follows the pick-up.
        StepSeconds(3.1f);
        MoveTo(vehicle, {40, 0, 0});
        // One step to enter and one to act, as the stay time was already served at the pick-up.
        Step(2);
        EXPECT_FALSE(Child(marker, 5)->activeSelf());
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Child(marker, i)->activeSelf(), i == 0 || i == c.extraAtSetDown) << i;
        EXPECT_FALSE(Carried(4)->activeSelf());
        EXPECT_EQ(Carried(5)->activeSelf(), c.carried == 5) << "a set-down always hides machine 4";
        EXPECT_EQ(Stage(), 4);
        EXPECT_FALSE(PlowingScript::Done);
    }
}

// Adds a filling station with three children and a pair of objects to swap. The fill amount is set
// directly by the tests, so reaching the limit does not depend on time.
class StationTest : public TriggerObjectTest {
protected:
    void BuildStation() {
        t = Vehicle("Tractor", {0, 0, 0});
        vehicle = t->gameObject();
        station = Zone("Station", "FiilingStation", {20, 0, 0}, {4, 4, 4});
        for (int i = 0; i < 3; ++i) station->CreateChild("Pump" + std::to_string(i));
        on = engine->CreateObject("SoldSign");
        // One object starts hidden and the other shown, so a completed sale is visible on both.
        on->SetActive(false);
        off = engine->CreateObject("Crops");
        t->ObjectsOn = {on};
        t->ObjectsOff = {off};
    }
    SceneObject* bar() { return z.filling->gameObject(); }

    SceneObject *station = nullptr, *on = nullptr, *off = nullptr;
};

TEST_F(StationTest, AFillOfExactly097DoesNotCompleteAStationAndAnythingAboveDoes) {
    // Level 6 stands for a station that sends the vehicle on to a finish point, level 9 for the
    // market that ends the level itself.
    for (int level : {6, 9}) {
        SCOPED_TRACE(level);
        scene = [&](Engine&) { BuildStation(); };
        Play(level);
        z.filling->SetFillAmount(0.97f);
        MoveTo(vehicle, {20, 0, 0});
        // Several frames of staying at exactly 0.97 must change nothing, because the limit has to
        // be exceeded, not reached.
        Step(5);
        EXPECT_TRUE(station->activeSelf());
        EXPECT_TRUE(bar()->activeSelf());
        // The market holds the vehicle from the start and leaves child 2 showing; the other
        // station does neither.
        EXPECT_EQ(Held(), level == 9);
        EXPECT_EQ(Child(station, 2)->activeSelf(), level == 9);

        z.filling->SetFillAmount(0.9701f);
        // The vehicle is already inside, so completion has to come from a stay step and not from a
        // new entry.
        Step();
        EXPECT_FALSE(station->activeSelf());
        EXPECT_FALSE(bar()->activeSelf());
        EXPECT_TRUE(g.fadeInOut->gameObject()->activeSelf());
        if (level == 9) {
            EXPECT_TRUE(on->activeSelf());
            EXPECT_FALSE(off->activeSelf());
            EXPECT_FALSE(FinishPoint(9)->activeSelf());
            // The market's panel is due after five seconds, not the finish zone's two.
            EXPECT_EQ(Showings(g.levelCompleteMenu, 4.9f), 0);
            EXPECT_EQ(Showings(g.levelCompleteMenu, 0.2f), 1);
        } else {
            EXPECT_FALSE(on->activeSelf());
            EXPECT_TRUE(FinishPoint(6)->activeSelf());
            EXPECT_TRUE(ObjectiveBox()->activeSelf());
            EXPECT_EQ(Stage(), 2);
            // Past the market's delay with no panel: here the vehicle must still drive to the
            // finish point.
            EXPECT_EQ(Showings(g.levelCompleteMenu, 6.f), 0);
        }
    }
}

TEST_F(StationTest, InFreeDriveTheMarketAndTheFinishLetTheVehicleGoOnAndPayNothing) {
    // Online, so a missing rate panel at the finish is not down to the network.
    NetModule::Of(*engine).reachable = true;
    PrefsManager::SetLevelMode(0);
    // Coins and level lock get known values, which must read the same at the end.
    PrefsManager::SetLevelLocking(9);
    PrefsManager::SetCoinsValue(40);
    scene = [&](Engine&) {
        BuildStation();
        Zone("Finish", "Finish", {40, 0, 0});
    };
    Play(9, "free");
    // Above the limit before arrival, so the station completes within the steps below.
    z.filling->SetFillAmount(0.99f);
    MoveTo(vehicle, {20, 0, 0});
    Step(3);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(station->activeSelf());
    // The station still empties and hides, but the sale's swap of objects is left out.
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());

    MoveTo(vehicle, {40, 0, 0});
    Step(3);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(z.ratePanel->activeSelf());
    // Eight seconds outlast both the market's five-second delay and the finish's two.
    EXPECT_EQ(Showings(g.levelCompleteMenu, 8.f), 0);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 40);
    EXPECT_EQ(PrefsManager::GetLevelLocking(), 9);
}

TEST_F(StationTest, LeavingBeforeTheTankIsFullResetsTheStation) {
    scene = [&](Engine&) { BuildStation(); };
    Play(16);
    // Half full, well below the limit, so leaving counts as breaking off.
    z.filling->SetFillAmount(0.5f);
    MoveTo(vehicle, {20, 0, 0});
    Step(3);
    EXPECT_FALSE(Child(station, 2)->activeSelf());
    // Shown by hand, so that leaving has something to hide again.
    FinishPoint(16)->SetActive(true);
    MoveTo(vehicle, {0, 0, 0});
    Step();
    EXPECT_TRUE(station->activeSelf());
    EXPECT_TRUE(Child(station, 2)->activeSelf());
    EXPECT_FALSE(bar()->activeSelf());
    // The fill starts over from nothing on the next visit, instead of going on from a half.
    EXPECT_EQ(z.filling->fillAmount(), 0.f);
    EXPECT_EQ(Stage(), 1);
    EXPECT_FALSE(FinishPoint(16)->activeSelf());
}

TEST_F(TriggerObjectTest, ARedSignalHoldsTheVehicleAndHidesItself) {
    SceneObject* signal = nullptr;
    scene = [&](Engine&) {
        t = Vehicle("Tractor", {0, 0, 0});
        vehicle = t->gameObject();
        signal = Zone("Signal", "RedSignal", {10, 0, 0});
    };
    Play(8);
    MoveTo(vehicle, {10, 0, 0});
    Step(2);
    EXPECT_TRUE(Held());
    EXPECT_FALSE(signal->activeSelf());
    // Longer than the three seconds after which a pick-up lets go: the signal has no such release
    // of its own.
    StepSeconds(5.f);
    EXPECT_TRUE(Held());
}

} // namespace
} // namespace tf::test
