/*
 * Drives the camera through a running engine and checks the numbers it gives back. A helper places
 * an object in the world and adds the camera, and the tests then compare matrices, screen points,
 * rays and camera lists with values worked out by hand. Later tests change state in steps, such as
 * override then reset or disable then destroy, so the order of their lines is part of what they
 * check. Screen size is read from Screen rather than assumed, since aspect and pixel positions
 * depend on it.
 */
#include "platform/render/Camera.h"
#include "common/EngineFixture.h"
#include "platform/math/MathExpect.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"

namespace tf {
namespace {

class CameraTest : public test::EngineFixture {
protected:
    // Sets the pose through the transform before the camera is added. The pointer returned is
    // borrowed: tests remove a camera by destroying its object through the engine, never by
    // deleting it.
    Camera* MakeCamera(const std::string& name, const Vector3& pos, const Quaternion& rot = Quaternion::identity()) {
        SceneObject* o = engine->CreateObject(name);
        o->transform().SetPosition(pos);
        o->transform().SetRotation(rot);
        return o->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, ViewMatrixPutsWhatIsAheadOnNegativeZAndKeepsRightAndUp) {
    Camera* cam = MakeCamera("Cam", {1, 2, 3}, Quaternion::Euler(0, 90, 0)); // looking along +x
    const Matrix4x4 view = cam->worldToCameraMatrix();
    // The camera stands at x = 1 and looks along +x, so x = 6 is 5 ahead, and the view turns ahead
    // into negative z, giving -5.
    EXPECT_TRUE(Near(view.MultiplyPoint3x4({6, 2, 3}), {0, 0, -5})); // 5 m ahead
    // After the 90 degree turn the camera's right is world -z, so the point tested is (1, 2, 2),
    // and it must land on +x in the view.
    EXPECT_TRUE(Near(view.MultiplyPoint3x4(Vector3{1, 2, 3} + cam->transform().right()), {1, 0, 0}));
    EXPECT_TRUE(Near(view.MultiplyPoint3x4({1, 3, 3}), {0, 1, 0}));
    EXPECT_TRUE(Near(cam->cameraToWorldMatrix().MultiplyPoint3x4({0, 0, -5}), {6, 2, 3}));
}

TEST_F(CameraTest, ScaleOfTheCameraObjectDoesNotChangeTheView) {
    Camera* cam = MakeCamera("Cam", {0, 0, 0});
    // A plain inverse of the object's matrix would divide by this scale and put the point at -4/3.
    // The view has to use position and rotation alone to give -4.
    cam->transform().SetLocalScale({3, 3, 3});
    EXPECT_TRUE(Near(cam->worldToCameraMatrix().MultiplyPoint3x4({0, 0, 4}), {0, 0, -4}));
}

TEST_F(CameraTest, ScreenPointsAndRaysAgree) {
    Camera* cam = MakeCamera("Cam", {0, 1, -10}, Quaternion::Euler(10, 20, 0));
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    struct Case {
        Vector3 screen;
    } cases[] = {{{w / 2, h / 2, 5}}, {{0, 0, 1}}, {{w, h, 30}}, {{100, 600, 12.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.screen));
        const Vector3 world = cam->ScreenToWorldPoint(c.screen);
        // The round trip is compared in pixels, which are large numbers, so its tolerance is wider
        // than the one for unit directions.
        EXPECT_TRUE(Near(cam->WorldToScreenPoint(world), c.screen, 1e-2f));
        const Ray ray = cam->ScreenPointToRay(c.screen);
        // The direction is measured from the ray's own origin, not from the camera, and holds only
        // for points beyond that origin.
        const Vector3 toWorld = (world - ray.origin).normalized();
        EXPECT_TRUE(Near(toWorld, ray.direction, 1e-4f));
    }
    // The centre ray runs along the camera's forward axis, starting on the near plane.
    const Ray centre = cam->ScreenPointToRay({w / 2, h / 2, 0});
    EXPECT_TRUE(Near(centre.direction, cam->transform().forward(), 1e-4f));
    // The distance equals nearClipPlane just for the centre ray. A ray towards a corner starts
    // farther from the camera, because its point on the near plane lies off the axis.
    EXPECT_NEAR(Vector3::Distance(centre.origin, cam->transform().position()), cam->nearClipPlane, 1e-4f);
}

TEST_F(CameraTest, WorldToScreenPointOriginIsBottomLeftAndZIsDistance) {
    Camera* cam = MakeCamera("Cam", {0, 0, 0});
    const Vector3 up = cam->WorldToScreenPoint({0, 1, 10});
    const Vector3 right = cam->WorldToScreenPoint({1, 0, 10});
    EXPECT_GT(up.y, Screen::height() / 2.f);
    EXPECT_GT(right.x, Screen::width() / 2.f);
    // z is the distance ahead in world units, not a depth squeezed into 0 to 1, which is what lets
    // ScreenToWorldPoint take it back.
    EXPECT_NEAR(up.z, 10.f, 1e-4f);
}

TEST_F(CameraTest, OverridesReplaceMatricesUntilReset) {
    Camera* cam = MakeCamera("Cam", {0, 0, 0});
    const Matrix4x4 defaultProj = cam->projectionMatrix();
    // A translation is no usable projection, so reading it back unchanged shows that overrides are
    // stored as given.
    const Matrix4x4 custom = Matrix4x4::Translate({1, 2, 3});
    cam->SetWorldToCameraMatrix(custom);
    cam->SetProjectionMatrix(custom);
    // Moving the camera while the override is set must not disturb it, and it sets up the check
    // after the reset.
    cam->transform().SetPosition({5, 5, 5});
    EXPECT_EQ(cam->worldToCameraMatrix(), custom);
    EXPECT_EQ(cam->projectionMatrix(), custom);
    cam->ResetWorldToCameraMatrix();
    cam->ResetProjectionMatrix();
    // The reset view must follow the position the camera has now. From (5, 5, 5) the point is 1
    // ahead, while a view kept from before the move would give (5, 5, -6).
    EXPECT_TRUE(Near(cam->worldToCameraMatrix().MultiplyPoint3x4({5, 5, 6}), {0, 0, -1}));
    EXPECT_EQ(cam->projectionMatrix(), defaultProj);
}

TEST_F(CameraTest, AspectFollowsTheTargetTextureAndTheViewportRect) {
    Camera* cam = MakeCamera("Cam", {0, 0, 0});
    EXPECT_NEAR(cam->aspect(), static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()), 1e-5f);
    // Each step overrides the one before: the screen's shape, then the texture's 512 / 256 = 2,
    // then half its width, 256 / 256 = 1, and last an explicit aspect that ignores them both.
    cam->targetTexture = std::make_shared<RenderTexture>(512, 256);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.f);
    cam->rect = {0.f, 0.f, 0.5f, 1.f};
    EXPECT_FLOAT_EQ(cam->aspect(), 1.f);
    EXPECT_EQ(cam->pixelWidth(), 256);
    cam->SetAspect(3.f);
    EXPECT_FLOAT_EQ(cam->aspect(), 3.f);
}

// Clip-space test of a world point: inside the depth range of the projection.
bool InsideDepth(const Matrix4x4& proj, const Matrix4x4& view, const Vector3& p) {
    const Vector3 v = view.MultiplyPoint3x4(p);
    const Vector4 clip = proj * Vector4{v.x, v.y, v.z, 1.f};
    // Comparing with w avoids dividing by it. With a negative w, behind a perspective camera, the
    // two conditions cannot both hold, so such points count as outside.
    return clip.z >= -clip.w && clip.z <= clip.w;
}

TEST_F(CameraTest, ObliqueNearPlaneClipsWhatLiesBelowTheWaterPlane) {
    Camera* cam = MakeCamera("Cam", {0, 5, -10}, Quaternion::Euler(20, 0, 0));
    const Matrix4x4 view = cam->worldToCameraMatrix();
    // The plane y = 0 facing up, in camera space.
    const Vector3 n = view.MultiplyVector(Vector3::up()).normalized();
    // The world origin lies on y = 0, so it serves as the point that fixes the plane's offset.
    const Vector3 p = view.MultiplyPoint3x4(Vector3::zero());
    // The plane is stored as n and d with n.x + d = 0 for points on it. The camera is 5 above the
    // water on the side the normal faces, so d comes to 5.
    const Vector4 plane{n.x, n.y, n.z, -Vector3::Dot(p, n)};
    const Matrix4x4 oblique = cam->CalculateObliqueMatrix(plane);
    const Vector3 above{0, 1, 10}, below{0, -1, 10};
    // The point below the water passes the ordinary projection, so its failure with the oblique
    // one can come only from the new near plane.
    EXPECT_TRUE(InsideDepth(cam->projectionMatrix(), view, below));
    EXPECT_TRUE(InsideDepth(oblique, view, above));
    EXPECT_FALSE(InsideDepth(oblique, view, below));
    // Only the depth row changes.
    for (int r : {0, 1, 3})
        for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(oblique(r, c), cam->projectionMatrix()(r, c));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    // This camera has no MainCamera tag, so main() must pass over it although it was made first,
    // while allCameras() still lists it.
    Camera* other = MakeCamera("Other", {});
    Camera* first = MakeCamera("First", {});
    Camera* second = MakeCamera("Second", {});
    first->gameObject()->tag = "MainCamera";
    second->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // One camera is taken out by disabling the component and the other by deactivating its object.
    // Both ways must remove it from main() and from allCameras().
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{other}));
    engine->Destroy(other->gameObject());
    // The step lets the engine finish the removal before the list is read.
    Step();
    EXPECT_TRUE(Camera::allCameras().empty());
}

TEST_F(CameraTest, RenderCallbacksStopWithTheirOwner) {
    Camera* cam = MakeCamera("Cam", {});
    SceneObject* owner = engine->CreateObject("Owner");
    int pre = 0, post = 0;
    // The owner is not the camera's own object, so the camera outlives it and can still be asked
    // to run the callbacks. The counters are captured by reference and must stay in scope.
    cam->AddRenderCallbacks(
        *owner, [&] { ++pre; }, [&] { ++post; });
    cam->RunPreRender();
    cam->RunPostRender();
    engine->Destroy(owner);
    Step();
    cam->RunPreRender();
    cam->RunPostRender();
    EXPECT_EQ(pre, 1);
    EXPECT_EQ(post, 1);
}

TEST_F(CameraTest, RenderWithoutAWindowDoesNothing) {
    Camera* cam = MakeCamera("Cam", {});
    int pre = 0;
    cam->AddRenderCallbacks(
        *cam->gameObject(), [&] { ++pre; }, nullptr);
    cam->Render();
    // Render has to give up before the pre-render callbacks, not merely skip the drawing.
    EXPECT_EQ(pre, 0);
}

} // namespace
} // namespace tf
