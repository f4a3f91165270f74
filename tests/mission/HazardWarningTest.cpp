// The warning around a hazard: one toast as the vehicle heads for it, before the hazard's own outcome, and again
// only on a new approach; nothing when it passes by or leaves, nor for bodies that no hazard can fail.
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
            near = Zone("NearWater", "HazardNear", {20, 0, 0}, {16, 4, 16})->AddComponent<HazardWarning>();
            near->warning = kWarning;
            near->hazardSize = {4, 2, 4};
        };
    }
    int Warnings() {
        int n = 0;
        for (const ui::ToastMessage& m : ui::Toast::Of(*engine).shown()) n += m.text == kWarning;
        return n;
    }
    // Drives in half-metre steps from x = from to x = to, one physics step each.
    void DriveTo(float from, float to) { DriveAlong({from, 0, 0}, {to, 0, 0}); }
    // Drives in half-metre steps in a straight line, one physics step each.
    void DriveAlong(const Vector3& from, const Vector3& to) {
        const int steps = static_cast<int>(Vector3::Distance(from, to) / 0.5f);
        for (int i = 0; i <= steps; ++i) {
            MoveTo(vehicle, Vector3::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            Step();
        }
    }

    HazardWarning* near = nullptr;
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

TEST_F(HazardWarningTest, OnlyACourseIntoTheWaterWarns) {
    const struct {
        const char* course;
        Vector3 from, to;
        int warnings;
    } cases[] = {
        {"straight at it", {0, 0, 0}, {17, 0, 0}, 1},
        {"slanting in", {13, 0, -7}, {18, 0, -1}, 1},
        {"reversing in from the far side", {40, 0, 0}, {23, 0, 0}, 1},
        {"along the edge of the zone", {14, 0, -20}, {14, 0, 20}, 0},
        {"slanting past", {13, 0, -7}, {25, 0, -8}, 0},
        {"away from it", {15, 0, 0}, {0, 0, 0}, 0},
    };
    Build();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.course);
        Play(1);
        MoveTo(vehicle, c.from);
        StepSeconds(1.f);
        const int before = Warnings();
        DriveAlong(c.from, c.to);
        EXPECT_EQ(Warnings() - before, c.warnings);
    }
}

TEST_F(HazardWarningTest, ACourseCountsTheWidthOfTheVehicleButNotTheHeight) {
    Build();
    Play(1);
    const float edge = 2.f + HazardWarning::kPathHalfWidth; // half the water plus half the vehicle's path
    EXPECT_TRUE(near->OnCourse({13, 0, edge - 0.1f}, {1, 0, 0}));
    EXPECT_FALSE(near->OnCourse({13, 0, edge + 0.1f}, {1, 0, 0}));
    EXPECT_TRUE(near->OnCourse({13, 5, 0}, {1, -0.2f, 0})) << "on a slope";
    EXPECT_FALSE(near->OnCourse({13, 0, 0}, {-1, 0, 0}));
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
