// The readout of a wait in a zone: the words, the seconds left and the bar's fill while the vehicle stands in a
// machine zone, at a station or at the wash point, and the readout gone once the wait is over or left.
#include "mission/ZoneProgress.h"

#include "ZoneFixture.h"
#include "content/ZoneProgressPrefab.h"
#include "mission/MachinesTriggerObjects.h"
#include "mission/PlowingScript.h"
#include "mission/WashPointScript.h"
#include "platform/ui/Text.h"

namespace tf::test {
namespace {

class ZoneProgressTest : public ZoneFixture {
protected:
    // The vehicle at the origin and the scene's readout, plus what the test adds at x = 20.
    void Build(const std::function<void()>& place) {
        scene = [this, place](Engine& e) {
            readout = content::MakeZoneProgress(e.Find("HudCanvas"));
            t = Vehicle("Tractor", {0, 0, 0});
            vehicle = t->gameObject();
            place();
        };
    }
    SceneObject* Stand(const std::string& tag) {
        SceneObject* stand = engine->CreateObject("Stand");
        stand->transform().SetPosition({20, 0, 0});
        for (int i = 0; i < 5; ++i) stand->CreateChild("Look" + std::to_string(i));
        Zone("StandZone", tag, {20, 0, 0}, {4, 4, 4}, stand);
        return stand;
    }
    bool Shown() { return readout->panel->activeInHierarchy(); }
    std::string Text() { return readout->label->text; }
    float Fill() { return readout->bar->fillAmount(); }

    ZoneProgress* readout = nullptr;
    TriggerObject* t = nullptr;
    SceneObject* vehicle = nullptr;
};

TEST_F(ZoneProgressTest, AMachineZoneCountsDownTheHitchAndHidesOnceItActs) {
    const struct {
        bool workDone;
        const char* verb;
    } cases[] = {{false, "Hitching…"}, {true, "Unhitching…"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verb);
        SceneObject* stand = nullptr;
        Build([&] { stand = Stand("GroundMachine"); });
        Play(1);
        MachinesTriggerObjects::Done = c.workDone;
        EXPECT_FALSE(Shown());
        MoveTo(vehicle, {20, 0, 0});
        StepSeconds(1.1f);
        ASSERT_TRUE(Shown());
        EXPECT_EQ(Text(), std::string(c.verb) + " 2 s");
        EXPECT_NEAR(Fill(), 1.1f / 3.f, 0.03f);
        StepSeconds(1.5f);
        EXPECT_EQ(Text(), std::string(c.verb) + " 1 s");
        EXPECT_NEAR(Fill(), 2.6f / 3.f, 0.03f);
        StepSeconds(0.7f); // the zone has acted
        EXPECT_EQ(c.workDone, !stand->transform().GetChild(5)->gameObject()->activeSelf());
        EXPECT_FALSE(Shown());
    }
}

TEST_F(ZoneProgressTest, LeavingAZoneBeforeTheWaitIsOverHidesTheReadout) {
    Build([&] { Stand("PlowingMachine"); });
    Play(2);
    MoveTo(vehicle, {20, 0, 0});
    StepSeconds(1.f);
    ASSERT_TRUE(Shown());
    MoveTo(vehicle, {0, 0, 0});
    Step(4);
    EXPECT_FALSE(Shown());
}

TEST_F(ZoneProgressTest, AStationShowsFillingOrSellingWithTheSecondsItsBarStillNeeds) {
    const struct {
        int level;
        const char* text;
    } cases[] = {{6, "Filling… 6 s"}, {19, "Selling… 6 s"}, {9, "Selling… 6 s"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Build([&] {
            SceneObject* station = Zone("Station", "FiilingStation", {20, 0, 0}, {4, 4, 4});
            for (int i = 0; i < 3; ++i) station->CreateChild("Look" + std::to_string(i));
        });
        Play(c.level);
        MoveTo(vehicle, {20, 0, 0});
        Step();
        z.filling->SetFillAmount(0.485f); // half way to the 0.97 that completes it: 12 s x 0.485 left
        Step();
        ASSERT_TRUE(Shown());
        EXPECT_EQ(Text(), c.text);
        EXPECT_NEAR(Fill(), 0.5f, 0.01f);
        z.filling->SetFillAmount(0.98f);
        Step(4);
        EXPECT_FALSE(Shown());
    }
}

TEST_F(ZoneProgressTest, TheWashPointCountsTheScrubbingLeftAndFillsFromTheDirtItStartedWith) {
    WashPointScript* wash = nullptr;
    Build([&] {
        SceneObject* point = Zone("WashPoint", "Untagged", {20, 0, 0}, {4, 4, 4});
        point->CreateChild("Sign");
        wash = point->AddComponent<WashPointScript>();
    });
    Play(10); // dirt 0.9: 890 steps of dirt off and foam on, 880 of foam off
    MoveTo(vehicle, {20, 0, 0});
    Step(2);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Text(), "Washing… 36 s");
    EXPECT_NEAR(Fill(), 0.f, 0.01f);
    StepSeconds(20.f);
    EXPECT_EQ(Text(), "Washing… 16 s");
    EXPECT_NEAR(Fill(), 1000.f / 1770.f, 0.01f);
    StepSeconds(17.f);
    EXPECT_TRUE(wash->once);
    EXPECT_FALSE(Shown());
}

TEST_F(ZoneProgressTest, TheLoadingPointCountsDownEveryHeapStillToCome) {
    SceneObject* trolleyZone = nullptr;
    Build([&] {
        // The trolley zone four levels below the body, as the loading point releases it from there.
        SceneObject* hitch = vehicle->CreateChild("Mount")->CreateChild("Hitch")->CreateChild("Trolley");
        trolleyZone = CarriedZone(hitch, "TrolleyZone", "TrollyMachine");
        SceneObject* heaps = trolleyZone->CreateChild("Heaps");
        for (int h = 0; h <= 8; ++h) heaps->CreateChild("Heap" + std::to_string(h))->SetActive(false);
        SceneObject* point = Zone("LoadingPoint", "Untagged", {20, 0, 0}, {4, 4, 4});
        point->CreateChild("Chute")->SetActive(false);
        point->AddComponent<PlowingScript>();
    });
    Play(8);
    vehicle->GetComponent<Rigidbody>()->SetKinematic(true); // a red signal holds it there
    MoveTo(vehicle, {20, 0, 0});
    StepSeconds(1.1f);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Text(), "Loading… 31 s"); // eight heaps of 4 s
    EXPECT_NEAR(Fill(), 1.1f / 32.f, 0.01f);
    StepSeconds(10.f); // two heaps in, the third under way
    EXPECT_EQ(Text(), "Loading… 21 s");
    EXPECT_NEAR(Fill(), 11.1f / 32.f, 0.01f);
    StepSeconds(21.f);
    EXPECT_TRUE(PlowingScript::Done);
    EXPECT_FALSE(Shown());
}

TEST(ZoneProgressCaption, RoundsTheSecondsLeftUp) {
    const struct {
        float left;
        const char* text;
    } cases[] = {{2.f, "Hitching… 2 s"},   {1.98f, "Hitching… 2 s"}, {2.01f, "Hitching… 3 s"},
                 {0.01f, "Hitching… 1 s"}, {0.f, "Hitching… 0 s"},   {-1.f, "Hitching… 0 s"}};
    for (const auto& c : cases) EXPECT_EQ(ZoneProgress::Caption({"Hitching…", 0.f, c.left}), c.text) << c.left;
}

} // namespace
} // namespace tf::test
