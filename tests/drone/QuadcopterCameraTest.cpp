/*
 * Checks two cameras of the drone scene by stepping an engine and reading what came of it. The
 * follow camera is judged by the transform it ends up with after keys and scrolling, both while
 * the drone flies freely and while it flies a path. The on-board camera is judged by how often it
 * takes a picture and by the GUI calls that a recording module collects when the picture is drawn.
 * Input is queued first and takes effect in the next step, so a test sets a key, steps, and then
 * compares.
 */
#include "DroneFixture.h"

#include "drone/QuadcopterCameraFollow.h"
#include "drone/QuadcopterFPVCamera.h"
#include "drone/QuadcopterPathController.h"
#include "platform/engine/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/ui/RecordingGuiModule.h"

#include <vector>

namespace tf::test {
namespace {

// Eye() finds the camera by name and overview is null at first, so FollowCamera() has to run
// before Eye(), Distance() or overview is used.
class QuadcopterCameraFollowTest : public DroneFixture {
protected:
    QuadcopterCameraFollow* FollowCamera() {
        SceneObject* eye = engine->CreateObject("MainCamera");
        overview = engine->CreateObject("Overview");
        // The overview pose differs from the trailing pose in both position and rotation, so a
        // switch shows up in either comparison.
        overview->transform().SetPosition({10.f, 8.f, -10.f});
        overview->transform().SetRotation(Quaternion::Euler(30.f, -45.f, 0.f));
        auto* follow = eye->AddComponent<QuadcopterCameraFollow>();
        follow->overviewTransform = overview;
        // Just the direction of this offset counts; distnace sets the length. With a distnace of 1
        // the camera sits at (0, 1, -2) / 2.236, about (0, 0.447, -0.894) from the drone.
        follow->cameraOffset = {0.f, 1.f, -2.f};
        follow->distnace = 1.f;
        return follow;
    }
    Transform& Eye() { return engine->Find("MainCamera")->transform(); }
    void Scroll(float amount) {
        // The scroll amount is queued before the step, so the zoom and the camera's new place can
        // both be checked as soon as Scroll() returns.
        engine->GetModule<InputModule>()->AddScroll(amount);
        Step();
    }
    float Distance() { return Vector3::Distance(Eye().position(), Position()); }

    SceneObject* overview = nullptr;
};

TEST_F(QuadcopterCameraFollowTest, TrailsBehindTheHeadingAndLooksAtTheDrone) {
    Ground();
    QuadcopterController* c = Drone();
    FollowCamera();
    Step();
    const Vector3 behind = Vector3(0.f, 1.f, -2.f).normalized();
    EXPECT_EQ(Eye().position() - Position(), behind);
    EXPECT_EQ(Eye().forward(), -behind);

    Key(KeyCode::D, true); // the heading turns right; the camera swings round behind it
    // 25 steps of 0.02 s turn the heading for half a second.
    Step(25);
    Key(KeyCode::D, false);
    Step();
    const Vector3 heading = c->DesiredDirection();
    const Vector3 offset = Eye().position() - Position();
    // The height is dropped before comparing because the camera also sits above the drone. A dot
    // product of -1 means the flat offset points exactly against the heading.
    EXPECT_NEAR(Vector3::Dot(Vector3(offset.x, 0.f, offset.z).normalized(), heading), -1.f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(Eye().position(), Position()), 1.f, 1e-4f);
}

TEST_F(QuadcopterCameraFollowTest, ZoomStopsAtTheEndsOfTheRange) {
    Drone();
    QuadcopterCameraFollow* follow = FollowCamera();
    Step();
    // Scrolling adds one to one: 1 + 1.5 = 2.5, which is inside the range.
    Scroll(1.5f);
    EXPECT_FLOAT_EQ(follow->distnace, 2.5f);
    EXPECT_NEAR(Distance(), 2.5f, 1e-3f);
    // 2.5 + 10 would be 12.5, so the value stops at the upper end, 3. The next scroll, 3 - 50 =
    // -47, stops at the lower end, 0.2, which keeps the camera from reaching or passing the drone.
    Scroll(10.f);
    EXPECT_FLOAT_EQ(follow->distnace, 3.f);
    Scroll(-50.f);
    EXPECT_FLOAT_EQ(follow->distnace, 0.2f);
    EXPECT_NEAR(Distance(), 0.2f, 1e-3f);
}

TEST_F(QuadcopterCameraFollowTest, TSwitchesToTheOverviewAndBack) {
    Drone();
    QuadcopterCameraFollow* follow = FollowCamera();
    Step();
    TapKey(KeyCode::T);
    EXPECT_FALSE(follow->followQuadcopter);
    EXPECT_EQ(Eye().position(), overview->transform().position());
    EXPECT_EQ(Eye().rotation(), overview->transform().rotation());
    Scroll(1.f); // no zoom at the overview
    EXPECT_FLOAT_EQ(follow->distnace, 1.f);

    // The distance is still 1 on the way back, since the scroll at the overview was ignored rather
    // than saved up.
    TapKey(KeyCode::T);
    EXPECT_TRUE(follow->followQuadcopter);
    EXPECT_NEAR(Distance(), 1.f, 1e-3f);
}

// While a path is followed, A and D change yawDestination, which swings the camera around the
// drone.
TEST_F(QuadcopterCameraFollowTest, WhileAPathIsFlownAAndDTurnTheCamera) {
    QuadcopterController* c = Drone();
    QuadcopterCameraFollow* follow = FollowCamera();
    auto* path = drone->GetComponent<QuadcopterPathController>();
    // The target lies straight ahead and 20 units off, so that the path is still being flown
    // during the 21 steps of this test.
    path->SetWorldDestination(Position() + Vector3(0.f, 0.f, 20.f));
    path->SetFollowPath(true);
    Key(KeyCode::A, true);
    Step(10); // the camera's frame of a step uses the yaw turned so far
    Key(KeyCode::A, false);
    const float yaw = follow->yawDestination;
    // The yaw is turn speed times time held: 10 steps of 0.02 s are 0.2 s, so a turn speed of 45
    // would give 9 degrees. A counts as positive.
    EXPECT_NEAR(yaw, 10 * 0.02f * c->TurnSpeed(), 1e-3f);
    // With the key up the yaw no longer changes, and this step places the camera with the full
    // angle.
    Step();
    const Vector3 expected = Quaternion::AngleAxis(yaw, Vector3::up()) * Vector3(0.f, 1.f, -2.f).normalized();
    EXPECT_EQ(Eye().position() - Position(), expected);

    Key(KeyCode::D, true);
    Step(10);
    // Ten steps of D take back the ten steps of A, so the yaw returns to zero.
    EXPECT_NEAR(follow->yawDestination, 0.f, 1e-3f);
}

// Drone() is deliberately not called here, so both lookups fail; the camera must then keep its
// place at the origin instead of moving.
TEST_F(QuadcopterCameraFollowTest, MissingDroneIsLoggedAndTheCameraStays) {
    FollowCamera();
    Step(2);
    EXPECT_TRUE(Log::Contains("Could not find quadcopter controller"));
    EXPECT_TRUE(Log::Contains("Could not find quadcopter path controller"));
    EXPECT_EQ(Eye().position(), Vector3::zero());
}

class QuadcopterFPVCameraTest : public DroneFixture {
protected:
    // The recording module must be in the engine before the first step, because the tests read the
    // drawing calls through this reference. It belongs to the engine and is valid as long as the
    // engine lives.
    QuadcopterFPVCameraTest() : gui(engine->AddModule<RecordingGuiModule>(*engine).gui()) {}

    QuadcopterFPVCamera* Fpv(int limit) {
        SceneObject* o = engine->CreateObject("FPV");
        auto* fpv = o->AddComponent<QuadcopterFPVCamera>();
        fpv->camera = o->AddComponent<Camera>();
        fpv->renderTexture = std::make_shared<RenderTexture>(320, 180);
        // The camera renders into the same texture that the script holds for drawing, so both have
        // to be given the same object.
        fpv->camera->targetTexture = fpv->renderTexture;
        fpv->cameraFpsLimit = limit;
        return fpv;
    }
    // Frame numbers (from 1) on which a picture was taken, over frames at 60 a second.
    std::vector<int> RenderFrames(QuadcopterFPVCamera* fpv, int frames) {
        std::vector<int> at;
        for (int f = 1; f <= frames; ++f) {
            // Comparing the count before and after a single step ties each picture to its frame;
            // two pictures in one frame would still give one entry.
            const int before = fpv->renderCount();
            Step(1, 1.f / 60.f);
            if (fpv->renderCount() != before) at.push_back(f);
        }
        return at;
    }

    RecordingGui& gui;
};

// At 60 frames a second, ten pictures a second are due every 6 frames, and a picture may slip to
// the 7th. 120 frames are 2 s, so there can be 20 pictures at most; with gaps of 7 throughout, 120
// / 7 still gives 17.
TEST_F(QuadcopterFPVCameraTest, LimitOfTenAtSixtyFramesRendersEverySixthOrSeventhFrame) {
    QuadcopterFPVCamera* fpv = Fpv(10);
    const std::vector<int> at = RenderFrames(fpv, 120);
    EXPECT_FALSE(fpv->camera->enabled());
    ASSERT_GE(at.size(), 17u);
    EXPECT_LE(at.size(), 20u); // at most 10 a second
    for (size_t i = 1; i < at.size(); ++i) {
        const int gap = at[i] - at[i - 1];
        EXPECT_TRUE(gap == 6 || gap == 7) << "gap " << gap << " before frame " << at[i];
    }
}

// A limit of 0 means no limit, not no pictures; turning render off is what stops them.
TEST_F(QuadcopterFPVCameraTest, NoLimitRendersEveryFrameAndRenderOffNone) {
    QuadcopterFPVCamera* fpv = Fpv(0);
    EXPECT_EQ(RenderFrames(fpv, 10).size(), 10u);
    fpv->render = false;
    EXPECT_TRUE(RenderFrames(fpv, 10).empty());
}

TEST_F(QuadcopterFPVCameraTest, PictureSitsInTheBottomLeftCorner) {
    QuadcopterFPVCamera* fpv = Fpv(10);
    fpv->cameraWidth = 400;
    fpv->cameraHeight = 225;
    Step();
    ASSERT_EQ(gui.calls().size(), 1u);
    const RecordingGui::Call& draw = gui.calls()[0];
    EXPECT_EQ(draw.kind, RecordingGui::Kind::Texture);
    EXPECT_FLOAT_EQ(draw.rect.x, 0.f);
    // GUI rectangles are measured from the top of the screen, so the bottom edge touches the
    // screen's when y is the height minus 225; on a screen 720 high that is 495.
    EXPECT_FLOAT_EQ(draw.rect.y, static_cast<float>(Screen::height() - 225));
    EXPECT_FLOAT_EQ(draw.rect.width, 400.f);
    EXPECT_FLOAT_EQ(draw.rect.height, 225.f);
}

TEST_F(QuadcopterFPVCameraTest, AFramedPictureKeepsToTheCornerInsideItsCaptionedFrame) {
    QuadcopterFPVCamera* fpv = Fpv(10);
    fpv->frameWidth = 6;
    Step();
    ASSERT_EQ(gui.calls().size(), 2u);
    // The box has to be drawn first, because later calls paint over earlier ones and the picture
    // would vanish behind its frame.
    const RecordingGui::Call& frame = gui.calls()[0];
    const RecordingGui::Call& picture = gui.calls()[1];
    ASSERT_EQ(frame.kind, RecordingGui::Kind::Box);
    ASSERT_EQ(picture.kind, RecordingGui::Kind::Texture);
    EXPECT_EQ(frame.text, "Drone camera");
    const float screenBottom = static_cast<float>(Screen::height());
    EXPECT_FLOAT_EQ(frame.rect.x, 0.f);
    EXPECT_FLOAT_EQ(frame.rect.y + frame.rect.height, screenBottom);
    // The margin is 6 on the left, right and bottom. The top needs more, because the caption has
    // its own band between the frame's edge and the picture.
    EXPECT_FLOAT_EQ(picture.rect.x - frame.rect.x, 6.f);
    EXPECT_FLOAT_EQ(frame.rect.x + frame.rect.width - (picture.rect.x + picture.rect.width), 6.f);
    EXPECT_FLOAT_EQ(frame.rect.y + frame.rect.height - (picture.rect.y + picture.rect.height), 6.f);
    EXPECT_GE(picture.rect.y - frame.rect.y, 6.f + QuadcopterFPVCamera::kCaptionBand);
    // The frame is added around the picture and does not shrink it.
    EXPECT_FLOAT_EQ(picture.rect.width, static_cast<float>(fpv->cameraWidth));
    EXPECT_FLOAT_EQ(picture.rect.height, static_cast<float>(fpv->cameraHeight));
}

} // namespace
} // namespace tf::test
