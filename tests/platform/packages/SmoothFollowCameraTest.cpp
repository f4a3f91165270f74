/*
 * Checks a camera that eases into a place behind and above its target while looking straight at
 * it. The fixture puts the target at (10, 0, 5) facing +x with a distance of 6 and a height of 3,
 * so the resting place is (4, 3, 5). The tests then change height and heading, drive the target
 * along and finally destroy it, each time stepping the engine and comparing the camera's position
 * with one worked out by hand.
 */
#include "platform/packages/SmoothFollowCamera.h"
#include "common/EngineFixture.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

class SmoothFollowCameraTest : public EngineFixture {
protected:
    void SetUp() override {
        target = engine->CreateObject("Tractor");
        target->transform().SetPosition({10, 0, 5});
        target->transform().SetEulerAngles({0, 90, 0}); // facing +x
        cam = engine->CreateObject("Camera")->AddComponent<SmoothFollowCamera>();
        cam->target = target;
        cam->distance = 6.f;
        cam->height = 3.f;
    }
    // The angle between where the camera points and the line to the target's own position, so 0
    // means it looks exactly at the target's origin.
    float LookError() const {
        const Transform& c = cam->transform();
        return Vector3::Angle(c.forward(), target->transform().position() - c.position());
    }

    SceneObject* target = nullptr;
    SmoothFollowCamera* cam = nullptr;
};

TEST_F(SmoothFollowCameraTest, SettlesBehindTheTargetAtItsHeight) {
    Step();
    // Eased, not snapped: one frame in it is still well away from its place.
    EXPECT_GT(Vector3::Distance(cam->transform().position(), {4, 3, 5}), 1.f);
    // The aim is already exact while the position still lags: only the movement is eased, not the
    // look direction.
    EXPECT_LT(LookError(), 0.1f);
    StepSeconds(5.f);
    EXPECT_LT(Vector3::Distance(cam->transform().position(), {4, 3, 5}), 0.01f);
    EXPECT_LT(LookError(), 0.1f);
}

TEST_F(SmoothFollowCameraTest, NewFollowHeightAndHeadingAreReachedGradually) {
    StepSeconds(5.f);
    cam->height = 8.f;
    target->transform().SetEulerAngles({0, 180, 0}); // facing -z: the camera swings round to +z
    Step();
    const Vector3 early = cam->transform().position();
    EXPECT_GT(early.y, 3.f);
    EXPECT_LT(early.y, 4.f);
    StepSeconds(5.f);
    // Behind a target facing -z is +z, so 6 m back from z = 5 gives 11, at the new height of 8.
    EXPECT_LT(Vector3::Distance(cam->transform().position(), {10, 8, 11}), 0.01f);
    EXPECT_LT(LookError(), 0.1f);
}

TEST_F(SmoothFollowCameraTest, TrailsAMovingTargetAndIdlesWithoutOne) {
    StepSeconds(5.f);
    for (int i = 0; i < 100; ++i) {
        // The target moves before the step, so the camera follows its new place within the same
        // frame. After 10 m of driving it must not have fallen behind.
        target->transform().Translate({0.1f, 0, 0}, Space::World);
        Step();
    }
    // Keeps its distance behind while the target drives straight on.
    const Vector3 behind = target->transform().position() - Vector3{6, 0, 0};
    EXPECT_LT(Vector3::Distance(cam->transform().position(), {behind.x, 3, behind.z}), 0.01f);

    // The camera still holds its reference to the destroyed target. One step lets the removal take
    // effect, and after that the camera must stay exactly where it was.
    engine->Destroy(target);
    Step();
    const Vector3 left = cam->transform().position();
    Step(10);
    EXPECT_EQ(cam->transform().position(), left);
}

} // namespace
} // namespace tf::test
