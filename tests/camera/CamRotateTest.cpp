/*
 * Turns a vehicle on a turntable by dragging and by leaving it alone, and lets a camera follow its
 * rotation. The setup gives the vehicle a yaw of 30 degrees and leaves the camera unrotated, so
 * the two start 30 degrees apart. Pointer changes are fed in first and take effect in the next
 * stepped frame.
 */
#include "camera/CamRotate.h"

#include "camera/CameraFixture.h"

namespace tf::test {
namespace {

class CamRotateTest : public CameraFixture {
protected:
    void SetUp() override {
        auto* turntable = Object("Turntable")->AddComponent<CamRotate>();
        vehicle = Object("Vehicle", {}, Quaternion::Euler(0.f, 30.f, 0.f));
        camera = Object("Camera");
        turntable->target = vehicle;
        turntable->camObj = camera;
        turntable->speed = 20.f;
        rotate = turntable;
    }
    float Yaw() const { return vehicle->transform().eulerAngles().y; }

    CamRotate* rotate = nullptr;
    SceneObject* vehicle = nullptr;
    SceneObject* camera = nullptr;
};

TEST_F(CamRotateTest, AFiftyPixelDragTurnsTheVehicleTenDegrees) {
    In().SetMouseButton(0, true);
    Step(); // the press: remembers where the pointer is, no turn
    EXPECT_NEAR(Yaw(), 30.f, 1e-3f);
    MovePointer(50.f, 0.f);
    Step();
    EXPECT_NEAR(Yaw(), 40.f, 1e-3f);
    // At 0.2 degrees a pixel, -25 pixels take the yaw from 40 back to 35; the 40 pixels of height
    // add nothing.
    MovePointer(-25.f, 40.f); // only sideways movement turns
    Step();
    EXPECT_NEAR(Yaw(), 35.f, 1e-3f);
    Step(10); // held still: no idle turn while held
    EXPECT_NEAR(Yaw(), 35.f, 1e-3f);
}

TEST_F(CamRotateTest, LeftAloneItTurnsAtItsSpeedAboutItsOwnUp) {
    // The tilt makes the vehicle's own up differ from the world's, so a turn about the wrong axis
    // would miss the expected rotation.
    vehicle->transform().SetRotation(Quaternion::Euler(10.f, 30.f, 0.f));
    const Quaternion start = vehicle->transform().rotation();
    Step(50, 0.02f); // one second
    EXPECT_LT(Quaternion::Angle(vehicle->transform().rotation(), start * Quaternion::AngleAxis(20.f, Vector3::up())),
              1e-2f);
}

TEST_F(CamRotateTest, TheCameraCatchesUpWithTheVehiclesRotation) {
    // Stops the idle turn, so the gap shrinks only by the camera's own movement.
    rotate->speed = 0.f;
    Step();
    const float first = Quaternion::Angle(camera->transform().rotation(), vehicle->transform().rotation());
    EXPECT_NEAR(first, 30.f * 0.8f, 0.1f); // a fifth of the way in a 0.02 s frame
    Step(100);
    EXPECT_LT(Quaternion::Angle(camera->transform().rotation(), vehicle->transform().rotation()), 0.01f);
}

} // namespace
} // namespace tf::test
