/*
 * Checks a camera that steps through a list of viewpoints and glides to the chosen one while
 * looking at that viewpoint's own aim. Selecting changes the index and the two targets at once;
 * the transform follows over the next frames. CameraToStartPoint comes first in each test, so that
 * there is a target to move to.
 */
#include "camera/ChaseCam.h"

#include "camera/CameraFixture.h"

namespace tf::test {
namespace {

class ChaseCamTest : public CameraFixture {
protected:
    // Three viewpoints along x, each aiming at a point 10 m ahead of it.
    ChaseCam* Chase() {
        auto* chase = Object("ChaseCamera")->AddComponent<ChaseCam>();
        // The two lists are matched by index, so view i at x = 10 * i belongs to aim i at the same
        // x.
        for (int i = 0; i < 3; ++i) {
            const float x = 10.f * static_cast<float>(i);
            chase->CamPositions.push_back(Object("View" + std::to_string(i), {x, 2.f, 0.f}));
            chase->LookAtPositions.push_back(Object("Aim" + std::to_string(i), {x, 0.f, 10.f}));
        }
        return chase;
    }
    SceneObject* Current(const ChaseCam* chase) const { return chase->MoveTo.get(); }
};

TEST_F(ChaseCamTest, NextWrapsAfterTheLastAndBackStopsAtTheFirst) {
    ChaseCam* chase = Chase();
    chase->CameraToStartPoint();
    EXPECT_EQ(chase->Cam_Number, 0);
    EXPECT_EQ(Current(chase)->name, "View0");
    EXPECT_EQ(chase->LookAt->name, "Aim0");
    chase->CameraChangeBack();
    EXPECT_EQ(chase->Cam_Number, 0);
    EXPECT_EQ(Current(chase)->name, "View0");

    // From 0 the steps go 1, 2, then past the end to 0 and on to 1, which leaves Back something to
    // undo.
    for (const int expected : {1, 2, 0, 1}) {
        chase->CameraChangeNext();
        EXPECT_EQ(chase->Cam_Number, expected);
        EXPECT_EQ(Current(chase)->name, "View" + std::to_string(expected));
        EXPECT_EQ(chase->LookAt->name, "Aim" + std::to_string(expected));
    }
    chase->CameraChangeBack();
    EXPECT_EQ(chase->Cam_Number, 0);
    EXPECT_EQ(chase->LookAt->name, "Aim0");
}

TEST_F(ChaseCamTest, GlidesToTheViewpointAndKeepsAiming) {
    ChaseCam* chase = Chase();
    chase->CameraToStartPoint();
    const Transform& eye = chase->transform();
    Step();
    // A spring, not a jump: part of the way in the first frame.
    const float first = Vector3::Distance(eye.position(), {0.f, 2.f, 0.f});
    EXPECT_GT(first, 0.5f);
    EXPECT_LT(first, Vector3(0.f, 2.f, 0.f).magnitude());
    Step(150);
    EXPECT_LT(Vector3::Distance(eye.position(), {0.f, 2.f, 0.f}), 1e-3f);
    EXPECT_EQ(eye.forward(), (Vector3{0.f, 0.f, 10.f} - eye.position()).normalized());

    // The glide keeps its speed across a change of viewpoint.
    chase->CameraChangeNext();
    Step(5);
    const Vector3 speed = chase->mVelocity;
    chase->CameraChangeNext();
    // Changing the target must leave the velocity as it was; a reset here would make the glide
    // halt and start again.
    EXPECT_EQ(chase->mVelocity, speed);
    Step(200);
    // Two changes from view 0 lead to view 2, at x = 20.
    EXPECT_LT(Vector3::Distance(eye.position(), {20.f, 2.f, 0.f}), 1e-3f);
}

TEST_F(ChaseCamTest, RollFollowsTheRollTargetsUp) {
    ChaseCam* chase = Chase();
    chase->CameraToStartPoint();
    chase->RollTo = Object("Horizon", {}, Quaternion::Euler(0.f, 0.f, 30.f));
    Step(200);
    const Vector3 up = chase->RollTo->transform().up();
    // Up crossed with forward gives the right axis of a camera rolled like the target, so a dot
    // product near 1 means the rolls agree.
    const Vector3 side = Vector3::Cross(up, chase->transform().forward()).normalized();
    EXPECT_NEAR(Vector3::Dot(chase->transform().right(), side), 1.f, 1e-3f);
}

} // namespace
} // namespace tf::test
