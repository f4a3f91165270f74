#include "camera/CameraRotate.h"

#include "camera/CameraFixture.h"

#include <cmath>

namespace tf::test {
namespace {

class CameraRotateTest : public CameraFixture {
protected:
    // An orbit camera 5 m behind a centre at the origin, pitched down by 20 degrees.
    CameraRotate* Orbit(bool withCentre = true) {
        SceneObject* eye = Object("Camera", {}, Quaternion::Euler(20.f, 0.f, 0.f));
        eye->transform().SetPosition(eye->transform().forward() * -5.f);
        auto batch = engine->BatchActivation();
        auto* orbit = eye->AddComponent<CameraRotate>();
        if (withCentre) orbit->targetObject = Object("Centre");
        return orbit;
    }
    // One frame with the primary button held and the pointer moved by dx, dy pixels.
    void Drag(float dx, float dy) {
        In().SetMouseButton(0, true);
        MovePointer(dx, dy);
        Step();
    }
    void Release() {
        In().SetMouseButton(0, false);
        Step();
    }
};

TEST_F(CameraRotateTest, ClampAngleWrapsOneTurnThenClamps) {
    struct Case {
        float angle, min, max, expected;
    };
    for (const Case c :
         {Case{-370.f, -80.f, 80.f, -10.f}, Case{370.f, -80.f, 80.f, 10.f}, Case{-100.f, -80.f, 80.f, -80.f},
          Case{100.f, -80.f, 80.f, 80.f}, Case{-80.f, -80.f, 80.f, -80.f}, Case{80.f, -80.f, 80.f, 80.f},
          Case{800.f, -1000.f, 1000.f, 440.f}, Case{-360.f, -1000.f, 1000.f, -360.f}})
        EXPECT_FLOAT_EQ(CameraRotate::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

TEST_F(CameraRotateTest, WithoutACentreItMakesOneInFrontAndOrbitsIt) {
    CameraRotate* orbit = Orbit(false);
    const Transform& eye = orbit->transform();
    SceneObject* centre = engine->Find("Cam Target");
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(orbit->targetObject.get(), centre);
    EXPECT_EQ(centre->transform().position(), Vector3::zero());
    // Enabling again keeps the centre it has.
    orbit->SetEnabled(false);
    orbit->SetEnabled(true);
    Step();
    EXPECT_EQ(engine->Find("Cam Target"), centre);
    EXPECT_NEAR(Vector3::Distance(eye.position(), Vector3::zero()), 5.f, 1e-3f);
    EXPECT_NEAR(Vector3::Dot(eye.forward(), (Vector3::zero() - eye.position()).normalized()), 1.f, 1e-5f);
}

TEST_F(CameraRotateTest, IdleTurnStartsOnTheFiftyFirstFrameAndRampsUp) {
    CameraRotate* orbit = Orbit();
    const float start = orbit->xDeg;
    Step(50);
    EXPECT_FLOAT_EQ(orbit->xDeg, start);
    EXPECT_FLOAT_EQ(orbit->idleSmooth, 0.f);
    Step();
    EXPECT_GT(orbit->xDeg, start);
    EXPECT_GT(orbit->idleSmooth, 0.f);
    // About 790 frames later the ramp is full: 0.2 degrees of yaw a frame.
    Step(800);
    EXPECT_FLOAT_EQ(orbit->idleSmooth, 1.f);
    const float before = orbit->xDeg;
    Step();
    EXPECT_NEAR(orbit->xDeg - before, 0.2f, 1e-4f);
}

TEST_F(CameraRotateTest, ADragResetsTheIdleRampAndTheWaitStartsOver) {
    CameraRotate* orbit = Orbit();
    Step(100);
    ASSERT_GT(orbit->idleSmooth, 0.f);
    Drag(0.f, 0.f);
    EXPECT_FLOAT_EQ(orbit->idleTimer, 0.f);
    EXPECT_FLOAT_EQ(orbit->idleSmooth, 0.f);
    Release(); // first idle frame
    const float afterDrag = orbit->xDeg;
    Step(49);
    EXPECT_FLOAT_EQ(orbit->xDeg, afterDrag);
    Step();
    EXPECT_GT(orbit->xDeg, afterDrag);
}

TEST_F(CameraRotateTest, NoIdleTurnWhenSwitchedOff) {
    CameraRotate* orbit = Orbit();
    orbit->rotateOnOff = 0.f;
    const float start = orbit->xDeg;
    Step(500);
    EXPECT_FLOAT_EQ(orbit->xDeg, start);
}

TEST_F(CameraRotateTest, DraggingTurnsAndPitchStopsAtTheLimits) {
    CameraRotate* orbit = Orbit();
    Step();
    const float yaw = orbit->xDeg;
    // 10 pixels right: "Mouse X" 1, so 200 x 0.02 = 4 degrees of yaw.
    Drag(10.f, 0.f);
    EXPECT_NEAR(orbit->xDeg, yaw + 4.f, 1e-4f);
    // The rotation moves a tenth of the way to the steered one each frame.
    const Quaternion wanted = Quaternion::Euler(orbit->yDeg, orbit->xDeg, 0.f);
    EXPECT_GT(Quaternion::Angle(orbit->transform().rotation(), wanted), 0.5f);
    for (int i = 0; i < 100; ++i) Drag(0.f, 0.f);
    EXPECT_LT(Quaternion::Angle(orbit->transform().rotation(), wanted), 0.01f);

    for (int i = 0; i < 10; ++i) Drag(0.f, -100.f); // pointer down: the camera pitches down to the upper limit
    EXPECT_FLOAT_EQ(orbit->yDeg, 80.f);
    for (int i = 0; i < 20; ++i) Drag(0.f, 100.f);
    EXPECT_FLOAT_EQ(orbit->yDeg, -80.f);
    // The limits hold in idle frames too.
    orbit->yDeg = -120.f;
    Release();
    EXPECT_FLOAT_EQ(orbit->yDeg, -80.f);
}

TEST_F(CameraRotateTest, ScrollZoomStopsAtTheLimitsAndClosesATenthOfTheGapPerFrame) {
    CameraRotate* orbit = Orbit();
    orbit->rotateOnOff = 0.f;
    Step();
    In().AddScroll(-100.f);
    Step();
    EXPECT_FLOAT_EQ(orbit->desiredDistance, 20.f);
    float gap = 20.f - orbit->currentDistance;
    EXPECT_NEAR(gap, 15.f * 0.9f, 1e-4f);
    for (int i = 0; i < 5; ++i) {
        Step();
        const float next = 20.f - orbit->currentDistance;
        EXPECT_NEAR(next, gap * 0.9f, 1e-4f);
        gap = next;
    }
    EXPECT_NEAR(Vector3::Distance(orbit->transform().position(), Vector3::zero()), orbit->currentDistance, 1e-3f);

    In().AddScroll(100.f);
    Step();
    EXPECT_FLOAT_EQ(orbit->desiredDistance, 0.6f);
    Step(200);
    EXPECT_NEAR(orbit->currentDistance, 0.6f, 1e-4f);
}

TEST_F(CameraRotateTest, ZoomDragWithAltAndControlChangesOnlyTheDistance) {
    CameraRotate* orbit = Orbit();
    orbit->rotateOnOff = 0.f;
    Step();
    const Quaternion rotation = orbit->rotation;
    In().SetKey(KeyCode::LeftAlt, true);
    In().SetKey(KeyCode::LeftControl, true);
    In().SetMouseButton(2, true);
    In().SetMouseButton(0, true); // ignored while zoom-dragging
    MovePointer(30.f, -10.f);     // "Mouse Y" -1: 5 x 0.02 x 40 x 0.125 = 0.5 m out
    Step();
    EXPECT_NEAR(orbit->desiredDistance, 5.5f, 1e-4f);
    EXPECT_EQ(orbit->rotation, rotation);
    EXPECT_FLOAT_EQ(orbit->idleTimer, 0.02f);
}

TEST_F(CameraRotateTest, StartsFromTheCameraHeadingWhateverItsSide) {
    // Turned to the left and looking up: the first frames continue from that pose.
    SceneObject* eye = Object("Camera", {3.f, 1.f, 2.f}, Quaternion::Euler(-15.f, -90.f, 0.f));
    auto* orbit = eye->AddComponent<CameraRotate>();
    EXPECT_NEAR(orbit->xDeg, 270.f, 1e-3f);
    EXPECT_NEAR(orbit->yDeg, -15.f, 1e-3f);
    const Quaternion start = eye->transform().rotation();
    Step();
    EXPECT_LT(Quaternion::Angle(eye->transform().rotation(), start), 1e-3f);
}

} // namespace
} // namespace tf::test
