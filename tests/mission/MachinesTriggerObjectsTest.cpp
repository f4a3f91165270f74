// Ground planning: bushes counted as work patches until the group is nearly cleared, and the follow camera
// pulled back when the planner meets the vehicle.
#include "mission/MachinesTriggerObjects.h"

#include "ZoneFixture.h"
#include "platform/packages/VehicleFollowCamera.h"

namespace tf::test {
namespace {

constexpr int kBushes = 210;
constexpr int kBushesInRow = 12;

class MachinesTriggerObjectsTest : public ZoneFixture {
protected:
    // The planner under its vehicle, with its own kinematic body (so it meets the vehicle's chassis when it is
    // shown) and two zone colliders: a bush touched by both must still count once.
    void BuildPlanner(SceneObject* vehicle) {
        planner = vehicle->CreateChild("Planner");
        auto batch = engine->BatchActivation();
        auto* box = planner->AddComponent<BoxCollider>();
        box->SetTrigger(true);
        box->SetSize({1.5f, 1.f, 1.f});
        CarriedZone(planner, "Blade", "Untagged", {1.f, 1.f, 1.f});
        planner->AddComponent<Rigidbody>()->SetKinematic(true);
        planner->AddComponent<MeshRenderer>();
        script = planner->AddComponent<MachinesTriggerObjects>();
    }
    // Bushes of one group: a row of twelve along x, the rest far away.
    void BuildBushes() {
        bushes = engine->CreateObject("BushGroup");
        for (int i = 0; i < kBushes; ++i) {
            const Vector3 at = i < kBushesInRow ? Vector3{10.f + 3.f * float(i), 0, 0} : Vector3{0, -100.f, 0};
            Zone("Bush" + std::to_string(i), "Bushes", at, {0.5f, 0.5f, 0.5f}, bushes);
        }
    }

    SceneObject *planner = nullptr, *bushes = nullptr;
    MachinesTriggerObjects* script = nullptr;
};

TEST_F(MachinesTriggerObjectsTest, TwoHundredTenBushesAreClearedOnTheTwelfthHit) {
    for (int pro : {0, 1}) {
        SCOPED_TRACE(pro);
        PrefsManager::SetGroundPlannerPro(pro);
        SceneObject* tractor = nullptr;
        scene = [&](Engine&) {
            Record(1).ValOfPatch = Record(1).TotalPatch = 12;
            tractor = Body("Tractor", {0, 5, 0});
            BuildPlanner(tractor);
            BuildBushes();
        };
        Play(1);
        for (int hit = 1; hit <= kBushesInRow; ++hit) {
            SCOPED_TRACE(hit);
            MoveTo(tractor, {10.f + 3.f * float(hit - 1), 0, 0});
            Step();
            EXPECT_EQ(Record(1).ValOfPatch, 12 - hit);
            EXPECT_EQ(MachinesTriggerObjects::Done, hit == kBushesInRow);
            EXPECT_EQ(bushes->activeSelf(), hit < kBushesInRow);
        }
        EXPECT_EQ(Log::Count("Show Objective Statement To Go Back"), 1);
        SceneObject* marker = Marker(1, 0);
        EXPECT_TRUE(marker->activeSelf());
        EXPECT_TRUE(Child(marker, pro)->activeSelf());
        EXPECT_TRUE(Child(Child(marker, pro), 1)->activeSelf());
        EXPECT_FALSE(Child(marker, 1 - pro)->activeSelf());
        EXPECT_EQ(Stage(), 3);
        EXPECT_TRUE(ObjectiveBox()->activeSelf());
        EXPECT_TRUE(g.fadeInOut->gameObject()->activeSelf());
        EXPECT_EQ(bushes->transform().childCount(), kBushes - kBushesInRow);
        Log::Clear();
    }
}

TEST_F(MachinesTriggerObjectsTest, PullsTheCameraBackOnceUntilALowerCasePlayerLeaves) {
    SceneObject *tractor = nullptr, *helper = nullptr;
    VehicleFollowCamera* cam = nullptr;
    scene = [&](Engine& e) {
        tractor = Body("Tractor", {0, 0, 0});
        BuildPlanner(tractor);
        script->CameDisInc = true;
        script->addDistance = 4.f;
        script->addHeight = 1.5f;
        cam = e.CreateObject("FollowCamera")->AddComponent<VehicleFollowCamera>();
        script->followCam = cam;
        planner->SetActive(false); // carried, hidden until picked up
        helper = Body("Helper", {0, 20, 0}, "player");
    };
    Play(1);
    const float distance = cam->distance, height = cam->height;

    planner->SetActive(true); // picked up: it meets the vehicle's chassis
    Step();
    EXPECT_FLOAT_EQ(cam->distance, distance + 4.f);
    EXPECT_FLOAT_EQ(cam->height, height + 1.5f);
    EXPECT_FALSE(planner->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(script->CameDisInc);

    // Shown again without a re-arm: no second pull-back.
    planner->SetActive(false);
    Step();
    planner->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(cam->distance, distance + 4.f);

    // A "player" body passing through re-arms it and shows the planner's mesh; the camera is not restored.
    MoveTo(helper, {0, 0, 0});
    Step();
    MoveTo(helper, {0, 20, 0});
    Step();
    EXPECT_TRUE(script->CameDisInc);
    EXPECT_TRUE(planner->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FLOAT_EQ(cam->distance, distance + 4.f);

    planner->SetActive(false);
    Step();
    planner->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(cam->distance, distance + 8.f);
    EXPECT_FLOAT_EQ(cam->height, height + 3.f);
}

TEST_F(MachinesTriggerObjectsTest, ANewRunStartsWithTheBushesNotCleared) {
    MachinesTriggerObjects::Done = true; // a run that failed before the planner was set down
    Play(1);
    EXPECT_FALSE(MachinesTriggerObjects::Done);
}

} // namespace
} // namespace tf::test
