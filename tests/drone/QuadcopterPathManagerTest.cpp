/*
 * Checks the manager that turns mouse clicks into drone flights. A camera looks straight down on a
 * small mesh, so a screen position maps to a known spot on the ground. A left click near the mesh
 * sets the path controller's destination, starts following and shows the marker there; a stop,
 * however it comes about, hides the marker again. The help box and buttons are read from a
 * recording GUI, which holds the calls of the latest pass, so a step is needed before looking for
 * a change.
 */
#include "DroneFixture.h"

#include "drone/QuadcopterPathController.h"
#include "drone/QuadcopterPathManager.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavWalkable.h"
#include "platform/net/Application.h"
#include "platform/render/Camera.h"
#include "platform/ui/RecordingGuiModule.h"

namespace tf::test {
namespace {

using Kind = RecordingGui::Kind;

class QuadcopterPathManagerTest : public DroneFixture {
protected:
    QuadcopterPathManagerTest() : gui(engine->AddModule<RecordingGuiModule>(*engine).gui()) {}

    // Ground with a 6 x 6 m mesh in its middle, a camera 10 m above looking straight down, the manager, a marker.
    void Scene(bool withDrone = true) {
        Ground();
        SceneObject* mesh = engine->CreateObject("Mesh");
        auto* walk = mesh->AddComponent<NavWalkable>();
        walk->shape = NavWalkable::Shape::Plane;
        // The mesh reaches from -3 to 3 on x and z, well inside the ground, so that a click can
        // hit the ground yet miss the mesh.
        walk->size = {6.f, 0.f, 6.f};
        SceneObject* eye = engine->CreateObject("Camera");
        eye->transform().SetPosition({0.f, 10.f, 0.f});
        eye->transform().SetRotation(Quaternion::Euler(90.f, 0.f, 0.f));
        marker = engine->CreateObject("Marker");
        auto* m = engine->CreateObject("PathManager")->AddComponent<QuadcopterPathManager>();
        m->camera = eye->AddComponent<Camera>();
        m->targetGizmo = marker;
        if (withDrone) {
            // The drone stands off to the side, out of the line from the camera down to the middle
            // of the screen.
            Drone({2.f, 1.f, 2.f});
            path = drone->GetComponent<QuadcopterPathController>();
        }
        // This step lets the scripts start and the GUI be drawn once, so tests can check the first
        // state right away.
        Step();
    }
    void Click(float x, float y, int button = 0) {
        // The position is set before the button goes down, so the press is read at the right
        // place. The second step, with the button up, makes a later Click() count as a new press.
        input().SetMousePosition({x, y});
        input().SetMouseButton(button, true);
        Step();
        input().SetMouseButton(button, false);
        Step();
    }
    InputModule& input() { return *engine->GetModule<InputModule>(); }

    RecordingGui& gui;
    SceneObject* marker = nullptr;
    QuadcopterPathController* path = nullptr;
};

TEST_F(QuadcopterPathManagerTest, ClickOnTheMeshSendsTheDroneAndShowsTheMarker) {
    Scene();
    EXPECT_FALSE(marker->activeSelf());
    Click(640.f, 360.f); // the middle of the screen: straight below the camera
    ASSERT_TRUE(path->FollowPath());
    // The destination is the point chosen on the mesh and not the raw click, hence the small
    // tolerance on x and z.
    const Vector3 destination = path->WorldDestination();
    EXPECT_NEAR(destination.x, 0.f, 0.05f);
    EXPECT_NEAR(destination.z, 0.f, 0.05f);
    EXPECT_NEAR(destination.y, 0.4f, 0.25f); // the mesh lies within a voxel of the ground
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->transform().position(), destination);
    EXPECT_TRUE(gui.Shows(Kind::Button, "Cancel Path"));

    // P stops following; the stop hides the marker.
    Key(KeyCode::P, true);
    Step();
    Key(KeyCode::P, false);
    EXPECT_FALSE(path->FollowPath());
    EXPECT_FALSE(marker->activeSelf());
    // The buttons recorded so far may come from before the stop, so one more pass is drawn before
    // checking that "Cancel Path" is gone.
    Step();
    EXPECT_FALSE(gui.Shows(Kind::Button, "Cancel Path"));
}

TEST_F(QuadcopterPathManagerTest, SecondaryButtonAndCancelButtonStopFollowing) {
    Scene();
    Click(640.f, 360.f);
    ASSERT_TRUE(path->FollowPath());
    // The secondary button cancels and does not place a waypoint, so it is clicked well away from
    // the target.
    Click(100.f, 100.f, 1);
    EXPECT_FALSE(path->FollowPath());
    EXPECT_FALSE(marker->activeSelf());

    Click(640.f, 360.f);
    ASSERT_TRUE(path->FollowPath());
    // The click is queued and takes effect when the button is drawn in the next step.
    gui.ClickButton("Cancel Path");
    Step();
    EXPECT_FALSE(path->FollowPath());
    EXPECT_FALSE(marker->activeSelf());
}

// A click is taken to the mesh just when it lands close to it; one this far off must not send the
// drone to the mesh's nearest edge.
TEST_F(QuadcopterPathManagerTest, ClickFarFromTheMeshIsIgnored) {
    Scene();
    Click(1279.f, 360.f); // the ground some 10 m to the right, 7 m beyond the mesh
    EXPECT_FALSE(path->FollowPath());
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(QuadcopterPathManagerTest, HelpBoxAndQuit) {
    Scene();
    // The texts are compared as a whole list, so their order and number count too.
    const std::vector<std::string> labels = {"<b>Left Click</b> to place a waypoint.",
                                             "Press '<b>P</b>' to cancel path.", "Press '<b>T</b>' to change cameras.",
                                             "<b>Scroll Wheel</b> to zoom in/out."};
    EXPECT_EQ(gui.Texts(Kind::Label), labels);
    // A 6-pixel space, the labels on a box, then the buttons; no "Cancel Path" while idle.
    std::vector<Kind> kinds;
    for (const RecordingGui::Call& call : gui.calls()) kinds.push_back(call.kind);
    const std::vector<Kind> expected = {Kind::Space, Kind::BeginVertical, Kind::Label,       Kind::Label,
                                        Kind::Label, Kind::Label,         Kind::EndVertical, Kind::Button};
    // The order matters because the layout places items as they are called: the labels have to lie
    // between the begin and end of the box to be drawn on it.
    EXPECT_EQ(kinds, expected);
    EXPECT_FLOAT_EQ(gui.calls()[0].value, 6.f);
    EXPECT_EQ(gui.calls()[1].text, "box");
    EXPECT_EQ(gui.calls().back().text, "Quit");
    gui.ClickButton("Quit");
    Step();
    EXPECT_TRUE(Application::quitRequested());
}

// The lookup fails once at the start and is not repeated: the count is still 1 after five more
// steps. The click has no controller to go to, so the marker stays hidden.
TEST_F(QuadcopterPathManagerTest, WithoutAPathControllerItLogsAndStaysIdle) {
    Scene(false);
    EXPECT_EQ(Log::Count("Could not find Quadcopter path controller"), 1);
    Click(640.f, 360.f);
    Step(3);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(Log::Count("Could not find Quadcopter path controller"), 1);
}

} // namespace
} // namespace tf::test
