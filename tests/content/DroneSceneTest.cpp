/*
 * Loads the drone scene into a bare engine and flies it in simulated time. The tests cover a
 * steady hover with its cameras, a mouse click that sends the drone to a point on the ground, and
 * a trip by path timed against one flown with a key. Each flight starts after a second of
 * settling, and the path's follow flag tells when a trip has ended.
 */
#include "content/DroneScene.h"
#include "common/EngineFixture.h"
#include "drone/QuadcopterController.h"
#include "drone/QuadcopterFPVCamera.h"
#include "drone/QuadcopterPathController.h"
#include "platform/engine/Log.h"
#include "platform/input/InputModule.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace tf::test {
namespace {

class DroneScene : public EngineFixture {
protected:
    // Comes first in each test, since controller and path are null until it has run. It can be
    // called again in the same test: the scene is loaded anew and both pointers are looked up
    // again. The frame between loading and the lookups lets the scene start.
    void Load() {
        content::RegisterDroneScene(engine->scenes());
        engine->LoadScene("drone");
        Step();
        ASSERT_EQ(engine->activeSceneIndex(), content::kDroneSceneIndex);
        controller = engine->FindObjectOfType<QuadcopterController>();
        path = engine->FindObjectOfType<QuadcopterPathController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(path, nullptr);
    }
    Vector3 DronePosition() const { return controller->transform().position(); }

    QuadcopterController* controller = nullptr;
    QuadcopterPathController* path = nullptr;
};

TEST_F(DroneScene, DroneHoversAndCamerasAreSetUp) {
    Load();
    StepSeconds(1.f);
    const Vector3 settled = DronePosition();
    StepSeconds(5.f);
    // The drone may drift less than 2 cm over five seconds, measured from where it settled rather
    // than from its spawn point.
    EXPECT_LT(Vector3::Distance(DronePosition(), settled), 0.02f);
    EXPECT_GT(settled.y, 0.7f);

    Camera* main = Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_NEAR(Vector3::Distance(main->transform().position(), DronePosition()), 2.f, 0.01f);
    auto* fpv = engine->FindObjectOfType<QuadcopterFPVCamera>();
    ASSERT_NE(fpv, nullptr);
    EXPECT_GT(fpv->renderCount(), 0);
    // The first-person view has rendered although its camera component is disabled, so its
    // pictures do not depend on that component being enabled.
    EXPECT_FALSE(fpv->camera->enabled());
    for (const LogLine& line : Log::Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

// A click on the ground in front of the drone, far or near, flies it there and stops.
class DroneSceneClick : public DroneScene, public ::testing::WithParamInterface<float> {};

// The parameter is the pointer's height on the screen; the horizontal position stays at 640. The
// button is down for one frame, after which the path must already be following.
TEST_P(DroneSceneClick, SendsTheDroneToTheGroundPoint) {
    Load();
    StepSeconds(1.f);
    InputModule& input = *engine->GetModule<InputModule>();
    input.SetMousePosition({640.f, GetParam()});
    input.SetMouseButton(0, true);
    Step();
    input.SetMouseButton(0, false);
    ASSERT_TRUE(path->FollowPath());
    // Read before the flight, so that the arrival check compares against the point chosen by the
    // click.
    const Vector3 destination = path->WorldDestination();
    EXPECT_GT(destination.z, DronePosition().z + 0.3f);
    // Caps the flight at 1500 frames of 0.02 s, which is 30 s, so a drone that never arrives fails
    // the test instead of hanging it.
    int steps = 0;
    while (path->FollowPath() && ++steps < 1500) Step();
    EXPECT_FALSE(path->FollowPath()) << "still flying after 30 s";
    // The destination floats heightAdd above the mesh; the path's last corner minPathCornerHeight above it.
    EXPECT_LT(Vector3::Distance(DronePosition(), destination + Vector3::up() * 0.1f), 0.4f);
}

INSTANTIATE_TEST_SUITE_P(DroneScene, DroneSceneClick, ::testing::Values(340.f, 200.f));

TEST_F(DroneScene, AClickToFlyTripIsAsQuickAsFlyingThereByHand) {
    // By hand: W held from a hover until the drone has come 4 m.
    Load();
    StepSeconds(1.f);
    const Vector3 start = DronePosition();
    InputModule& input = *engine->GetModule<InputModule>();
    input.SetKey(KeyCode::W, true);
    int byHand = 0;
    while (Vector3::Distance(DronePosition(), start) < 4.f && ++byHand < 1500) Step();
    input.SetKey(KeyCode::W, false);

    // Sent there: the trip ends when the drone has arrived and the path stops.
    Load();
    // The fresh scene gets the same second of settling, so both trips start from a hover.
    StepSeconds(1.f);
    // Sets the destination before following is switched on, 4 m along z, the same distance as the
    // flight by hand.
    path->SetWorldDestination(DronePosition() + Vector3{0.f, 0.f, 4.f});
    path->SetFollowPath(true);
    int sent = 0;
    while (path->FollowPath() && ++sent < 1500) Step();
    EXPECT_FALSE(path->FollowPath());
    // Allows a quarter more time than by hand: if W needs 200 steps, the sent trip must take fewer
    // than 250. The sent count includes slowing down and stopping, while the count by hand ends in
    // full flight.
    EXPECT_LT(static_cast<float>(sent), 1.25f * static_cast<float>(byHand))
        << sent << " steps sent, " << byHand << " by hand";
}

} // namespace
} // namespace tf::test
