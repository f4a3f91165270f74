// The warning around a hazard: one toast as the vehicle comes near, before the hazard's own outcome, and again
// only on a new approach; nothing for bodies that no hazard can fail.
#include "mission/HazardWarning.h"

#include "ZoneFixture.h"
#include "platform/ui/Toast.h"

namespace tf::test {
namespace {

constexpr const char* kWarning = "Careful: water ahead!";

class HazardWarningTest : public ZoneFixture {
protected:
    // A crash zone at x = 20 inside a warning zone reaching 6 m further, and the vehicle at the origin.
    void Build() {
        scene = [this](Engine&) {
            t = Vehicle("Tractor", {0, 0, 0});
            vehicle = t->gameObject();
            Zone("Water", "Failed", {20, 0, 0}, {4, 2, 4});
            Zone("NearWater", "HazardNear", {20, 0, 0}, {16, 4, 16})->AddComponent<HazardWarning>()->warning = kWarning;
        };
    }
    int Warnings() {
        int n = 0;
        for (const ui::ToastMessage& m : ui::Toast::Of(*engine).shown()) n += m.text == kWarning;
        return n;
    }
    // Drives in half-metre steps from x = from to x = to, one physics step each.
    void DriveTo(float from, float to) {
        const float dir = to > from ? 0.5f : -0.5f;
        for (float x = from; dir > 0 ? x <= to : x >= to; x += dir) {
            MoveTo(vehicle, {x, 0, 0});
            Step();
        }
    }

    TriggerObject* t = nullptr;
    SceneObject* vehicle = nullptr;
};

TEST_F(HazardWarningTest, TheDriverIsWarnedOnceAFewMetresBeforeTheCrash) {
    Build();
    Play(1);
    DriveTo(0.f, 10.f);
    EXPECT_EQ(Warnings(), 0);
    DriveTo(10.f, 13.f); // the warning zone begins at x = 12, the crash zone at x = 18
    EXPECT_EQ(Warnings(), 1);
    EXPECT_TRUE(t->IsOnce);
    DriveTo(13.f, 20.f);
    EXPECT_FALSE(t->IsOnce) << "the crash outcome stays";
    EXPECT_EQ(Warnings(), 1) << "not every step";
}

TEST_F(HazardWarningTest, ANewApproachWarnsAgainAndStayingNearDoesNot) {
    Build();
    Play(1);
    DriveTo(0.f, 14.f);
    DriveTo(14.f, 12.5f);
    DriveTo(12.5f, 14.f);
    EXPECT_EQ(Warnings(), 1);
    DriveTo(14.f, 0.f);
    DriveTo(0.f, 14.f);
    EXPECT_EQ(Warnings(), 2);
}

TEST_F(HazardWarningTest, AVehicleHiddenInsideTheZoneIsWarnedAgainWhenItComesBack) {
    Build();
    Play(1);
    DriveTo(0.f, 14.f);
    vehicle->SetActive(false); // no exit
    StepSeconds(1.f);
    MoveTo(vehicle, {0, 0, 0});
    vehicle->SetActive(true);
    Step();
    DriveTo(0.f, 14.f);
    EXPECT_EQ(Warnings(), 2);
}

TEST_F(HazardWarningTest, BodiesWithoutAZoneHandlerAreNotWarned) {
    SceneObject* crate = nullptr;
    Build();
    auto build = scene;
    scene = [&](Engine& e) {
        build(e);
        crate = Body("Crate", {0, 0, 30}, "Untagged");
    };
    Play(1);
    MoveTo(crate, {20, 0, 0});
    Step(3);
    EXPECT_EQ(Warnings(), 0);
}

} // namespace
} // namespace tf::test
