/*
 * Checks planar water reflection, from the matrix arithmetic up to the life of the cameras and the
 * picture. Stepping a frame lets each mirror set its material's detail level and, when wanted,
 * make a reflection camera that views the scene as if mirrored in the water plane. That camera
 * renders into a picture held in static state and shared by the mirrors, so what one mirror does
 * to it shows in the others. The last fixture covers the helper that reverses culling while such a
 * camera draws.
 */
#include "camera/MirrorReflection.h"

#include "camera/CameraFixture.h"
#include "camera/ReflectionCameraControl.h"
#include "platform/math/MathExpect.h"
#include "platform/render/Camera.h"
#include "platform/render/EffectShaders.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Skybox.h"

#include <string>

namespace tf::test {
namespace {

// Clip-space depth of a world point under a projection and view: inside the depth range when |z| <= w.
bool InsideDepth(const Matrix4x4& projection, const Matrix4x4& view, const Vector3& world) {
    // The test stays in homogeneous form: comparing z with w avoids a division, and w > 0 rejects
    // points behind the eye, which could otherwise pass after dividing.
    const Vector3 v = view.MultiplyPoint3x4(world);
    const Vector4 clip = projection * Vector4{v.x, v.y, v.z, 1.f};
    return clip.w > 0.f && clip.z >= -clip.w && clip.z <= clip.w;
}

class MirrorReflectionTest : public CameraFixture {
protected:
    // The main camera 5 m up and 10 m back, looking down at the water.
    void SetUp() override {
        // This switch is static, and without it a mirror makes no reflection camera in an engine
        // that does not draw. Set here for the whole fixture; one test turns it off to check that
        // case.
        MirrorReflection::followWhenHeadless = true;
        SceneObject* eye = Object("Main Camera", {0.f, 5.f, -10.f}, Quaternion::Euler(20.f, 0.f, 0.f));
        eye->tag = "MainCamera";
        main = eye->AddComponent<Camera>();
        // Depth and field of view are set to definite values that the reflection camera is later
        // compared with, its depth being one lower.
        main->depth = 2.f;
        main->fieldOfView = 50.f;
    }
    // A pond at height y whose renderer carries the water material.
    MirrorReflection* Pond(const std::string& name, float y = 0.f) {
        SceneObject* water = Object(name, {0.f, y, 0.f});
        // The reflection camera leaves this layer out of its culling mask, which keeps the water
        // out of its own picture.
        water->SetLayer(MirrorReflection::kWaterLayer);
        // Renderer and mirror are added under one batch, which ends on return; the pointer handed
        // back stays owned by the pond.
        auto batch = engine->BatchActivation();
        water->AddComponent<MeshRenderer>(std::make_shared<Material>(Shader::Find(EffectShaders::kMirrorWater)));
        return water->AddComponent<MirrorReflection>();
    }

    Camera* main = nullptr;
};

TEST_F(MirrorReflectionTest, ReflectionMatrixMirrorsPointsInThePlane) {
    const float r = std::sqrt(0.5f);
    struct Case {
        Vector4 plane;
        Vector3 point, mirrored;
    };
    // A plane is (normal, w) with dot(normal, p) + w = 0, so (0, 1, 0, -1) is y = 1. A point at y
    // = 3 lies 2 above it and lands at 3 - 2 * 2 = -1. For (1, 0, 0, 2), which is x = -2, the
    // point x = 1 lies 3 away and goes to 1 - 6 = -5. The last plane is diagonal with a unit
    // normal and turns (1, 0) into (0, -1).
    for (const Case& c : {Case{{0.f, 1.f, 0.f, 0.f}, {1.f, 2.f, 3.f}, {1.f, -2.f, 3.f}},
                          Case{{0.f, 1.f, 0.f, -1.f}, {4.f, 3.f, 0.f}, {4.f, -1.f, 0.f}},
                          Case{{1.f, 0.f, 0.f, 2.f}, {1.f, 5.f, 5.f}, {-5.f, 5.f, 5.f}},
                          Case{{r, r, 0.f, 0.f}, {1.f, 0.f, 7.f}, {0.f, -1.f, 7.f}}}) {
        // Starting from zeros shows that the function fills in the matrix itself, down to the 1 in
        // its last corner; nothing may rely on an identity passed in.
        Matrix4x4 m = Matrix4x4::zero();
        MirrorReflection::CalculateReflectionMatrix(m, c.plane);
        EXPECT_TRUE(Near(m.MultiplyPoint(c.point), c.mirrored, 1e-5f));
        EXPECT_TRUE(Near(m.MultiplyPoint(m.MultiplyPoint(c.point)), c.point, 1e-5f)); // twice is no change
        EXPECT_EQ(m.GetRow(3).w, 1.f);
    }
}

TEST_F(MirrorReflectionTest, ObliqueMatrixClipsPointsBelowThePlaneAndKeepsThoseAbove) {
    const Matrix4x4 view = main->worldToCameraMatrix();
    // The plane y = 0.5 facing up, in camera space.
    const Vector3 n = view.MultiplyVector(Vector3::up()).normalized();
    const Vector3 p = view.MultiplyPoint3x4({0.f, 0.5f, 0.f});
    Matrix4x4 oblique = main->projectionMatrix();
    // The fourth component is chosen so that the plane equation gives zero at p.
    MirrorReflection::CalculateObliqueMatrix(oblique, {n.x, n.y, n.z, -Vector3::Dot(p, n)});
    for (const Vector3& above : {Vector3{0.f, 1.f, 10.f}, Vector3{-3.f, 0.6f, 4.f}, Vector3{2.f, 3.f, 20.f}})
        EXPECT_TRUE(InsideDepth(oblique, view, above)) << above.y;
    for (const Vector3& below : {Vector3{0.f, 0.4f, 10.f}, Vector3{-3.f, -1.f, 4.f}, Vector3{2.f, -5.f, 20.f}}) {
        // The ordinary projection accepts these same points, so their rejection below comes from
        // the tilted near plane and not from lying outside the depth range already.
        EXPECT_TRUE(InsideDepth(main->projectionMatrix(), view, below));
        EXPECT_FALSE(InsideDepth(oblique, view, below)) << below.y;
    }
    // The clipping plane is put into the depth row, index 2. The other rows decide where a point
    // lands on the screen; their first entries are compared here.
    for (int row : {0, 1, 3}) EXPECT_EQ(oblique.GetRow(row).x, main->projectionMatrix().GetRow(row).x);
    EXPECT_EQ(MirrorReflection::sgn(-3.f), -1.f);
    // Zero has a sign of its own, 0, rather than being counted as positive.
    EXPECT_EQ(MirrorReflection::sgn(0.f), 0.f);
    EXPECT_EQ(MirrorReflection::sgn(0.2f), 1.f);
}

TEST_F(MirrorReflectionTest, LevelOfDetailFollowsTheSwitchAndTheOpacity) {
    MirrorReflection* pond = Pond("Pond");
    struct Case {
        bool on;
        float alpha;
        int lod;
        float stored;
    };
    // The level is 200 with the mirror on and 100 with it off, plus 50 when the opacity is below
    // 1. Opacity is clamped to 0..1 before the choice and stored back: 1.5 becomes 1 and gives
    // 200, while -2 becomes 0 and gives 150.
    for (const Case c : {Case{true, 1.f, 200, 1.f}, Case{true, 0.5f, 250, 0.5f}, Case{false, 0.5f, 150, 0.5f},
                         Case{false, 1.f, 100, 1.f}, Case{true, 1.5f, 200, 1.f}, Case{false, -2.f, 150, 0.f}}) {
        pond->enableMirrorReflection = c.on;
        pond->alpha = c.alpha;
        Step();
        EXPECT_EQ(pond->oceanMaterial->shader()->maximumLOD, c.lod) << c.on << " " << c.alpha;
        EXPECT_FLOAT_EQ(pond->alpha, c.stored);
        EXPECT_FLOAT_EQ(pond->oceanMaterial->GetFloat("_Alpha"), c.stored);
    }
}

TEST_F(MirrorReflectionTest, SwitchedOffItMakesNoCameraAndNoPicture) {
    MirrorReflection* pond = Pond("Pond");
    pond->enableMirrorReflection = false;
    Step(3);
    EXPECT_EQ(pond->reflectionCamera(), nullptr);
    EXPECT_EQ(MirrorReflection::reflectionTexture(), nullptr);
    // The one camera left is the main one from SetUp.
    EXPECT_EQ(Camera::allCameras().size(), 1u);
    EXPECT_EQ(pond->oceanMaterial->GetTexture("_ReflectionTex"), nullptr);
}

TEST_F(MirrorReflectionTest, HeadlessItKeepsTheMaterialButMakesNoCameraUnlessAskedTo) {
    MirrorReflection::followWhenHeadless = false;
    MirrorReflection* pond = Pond("Pond");
    pond->alpha = 0.5f;
    Step(3);
    // The detail level follows the opacity even without a camera, so the material is kept up to
    // date separately from the picture.
    EXPECT_EQ(pond->oceanMaterial->shader()->maximumLOD, 250);
    EXPECT_EQ(pond->reflectionCamera(), nullptr);
    EXPECT_EQ(pond->oceanMaterial->GetTexture("_ReflectionTex"), nullptr);
    // The switch is read while running: the same pond gets its camera on the next frame, without
    // being made again.
    MirrorReflection::followWhenHeadless = true;
    Step();
    EXPECT_NE(pond->reflectionCamera(), nullptr);
    EXPECT_EQ(pond->oceanMaterial->GetTexture("_ReflectionTex"), MirrorReflection::reflectionTexture());
}

TEST_F(MirrorReflectionTest, TheReflectionCameraMirrorsTheMainCameraAndDrawsOnlyAboveTheWater) {
    MirrorReflection* pond = Pond("Pond");
    Step();
    EXPECT_EQ(pond->cam.get(), main);
    Camera* rc = pond->reflectionCamera();
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(rc->gameObject()->name, "Mirror Refl Camera id" + std::to_string(pond->GetInstanceID()) + " for " +
                                          std::to_string(main->GetInstanceID()));
    EXPECT_NE(rc->GetComponent<ReflectionCameraControl>(), nullptr);
    EXPECT_NE(rc->GetComponent<Skybox>(), nullptr);
    EXPECT_TRUE(rc->enabled());
    // One below the main camera's depth of 2, so the picture is drawn before the view that uses
    // it.
    EXPECT_FLOAT_EQ(rc->depth, 1.f);
    EXPECT_FLOAT_EQ(rc->fieldOfView, 50.f);
    EXPECT_FLOAT_EQ(rc->aspect(), main->aspect());
    EXPECT_EQ(rc->cullingMask, ~(1 << MirrorReflection::kWaterLayer));

    const auto& picture = MirrorReflection::reflectionTexture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(rc->targetTexture, picture);
    EXPECT_EQ(picture->width(), 512);
    EXPECT_EQ(picture->height(), 512);
    EXPECT_EQ(picture->depth(), 16);
    EXPECT_TRUE(picture->isPowerOfTwo);
    EXPECT_EQ(picture->name, "__MirrorReflection" + std::to_string(pond->GetInstanceID()));
    EXPECT_EQ(pond->oceanMaterial->GetTexture("_ReflectionTex"), picture);

    // Seen by the reflection camera, a point is where the main camera sees its mirror image in the plane
    // (raised by the clip offset of 0.1).
    for (const Vector3& p : {Vector3{1.f, 2.f, 3.f}, Vector3{-4.f, 0.5f, 8.f}, Vector3{0.f, 7.f, 20.f}}) {
        // Mirroring in y = 0.1 maps y to 2 * 0.1 - y. A point at y = 2 therefore appears where the
        // main camera sees y = -1.8.
        const Vector3 mirrored{p.x, 0.2f - p.y, p.z};
        EXPECT_TRUE(Near(rc->worldToCameraMatrix().MultiplyPoint3x4(p),
                         main->worldToCameraMatrix().MultiplyPoint3x4(mirrored), 1e-4f));
    }
    // Nothing below the plane (0.1 above the surface) reaches the picture; what stands above does.
    const Matrix4x4 view = rc->worldToCameraMatrix(), proj = rc->projectionMatrix();
    // The point at 0.05 is above the water surface but below the clipping plane at 0.1, so it must
    // be cut; the one at 0.3 below is clear of both.
    for (const Vector3& p : {Vector3{0.f, 0.05f, 6.f}, Vector3{2.f, -1.f, 10.f}, Vector3{-3.f, -4.f, 25.f}})
        EXPECT_FALSE(InsideDepth(proj, view, p)) << p.y;
    for (const Vector3& p : {Vector3{0.f, 0.3f, 6.f}, Vector3{2.f, 2.f, 10.f}, Vector3{-3.f, 6.f, 25.f}})
        EXPECT_TRUE(InsideDepth(proj, view, p)) << p.y;
    // Its own pose: at the main camera, with its heading and no pitch.
    EXPECT_TRUE(Near(rc->transform().position(), main->transform().position(), 1e-4f));
    // The main camera is pitched down by 20 degrees, so zero here shows that the pitch is dropped
    // from the pose. The mirrored view checked above is in worldToCameraMatrix and cannot be read
    // from this transform.
    EXPECT_NEAR(rc->transform().eulerAngles().x, 0.f, 1e-3f);
}

TEST_F(MirrorReflectionTest, TheReflectionCameraDrawsOnlyWhileTheWaterIsInView) {
    MirrorReflection* pond = Pond("Pond");
    // The mesh gives the pond an extent, from -5 to 5 in x and z, that can be tested against the
    // view.
    pond->gameObject()->AddComponent<MeshFilter>(PrimitiveMeshes::Plane(10.f, 10.f));
    Step();
    Camera* rc = pond->reflectionCamera();
    ASSERT_NE(rc, nullptr);
    EXPECT_TRUE(rc->enabled());
    main->transform().SetRotation(Quaternion::Euler(-30.f, 180.f, 0.f)); // turned away, up at the sky
    Step();
    EXPECT_FALSE(rc->enabled());
    // Out of view, the camera is disabled but not destroyed, so the same object can be enabled
    // again when the water returns.
    EXPECT_EQ(pond->reflectionCamera(), rc);
    main->transform().SetRotation(Quaternion::Euler(20.f, 40.f, 0.f)); // the pond at the edge of the view
    Step();
    EXPECT_TRUE(rc->enabled());
}

TEST_F(MirrorReflectionTest, TheReflectionDrawsOnlyThePartOfThePictureTheWaterCovers) {
    MirrorReflection* pond = Pond("Pond");
    pond->gameObject()->AddComponent<MeshFilter>(PrimitiveMeshes::Plane(10.f, 10.f));
    Step();
    Camera* rc = pond->reflectionCamera();
    ASSERT_NE(rc, nullptr);
    // The part is optional, so the test stops here if there is none rather than read an empty
    // value.
    ASSERT_TRUE(rc->drawnPart().has_value());
    const ViewportRect part = *rc->drawnPart();
    EXPECT_GE(part.x, 0.f);
    EXPECT_GE(part.y, 0.f);
    EXPECT_LE(part.x + part.width, 1.f);
    EXPECT_LE(part.y + part.height, 1.f);
    // The whole pond shows inside the part, which leaves out the sky above it.
    for (const Vector3& corner : {Vector3{-5.f, 0.f, -5.f}, Vector3{5.f, 0.f, -5.f}, Vector3{-5.f, 0.f, 5.f},
                                  Vector3{5.f, 0.f, 5.f}}) {
        // The corners are projected with the main camera, because the part is measured in the same
        // 0 to 1 screen coordinates as the water seen by it.
        const Vector3 at = main->WorldToViewportPoint(corner);
        EXPECT_GE(at.x, part.x);
        EXPECT_LE(at.x, part.x + part.width);
        EXPECT_GE(at.y, part.y);
        EXPECT_LE(at.y, part.y + part.height);
    }
    EXPECT_LT(part.y + part.height, 0.9f);

    // Standing over the water, part of it lies behind the eye: then any of the picture may show it.
    main->transform().SetPosition({0.f, 2.f, 0.f});
    Step();
    ASSERT_TRUE(rc->drawnPart().has_value());
    EXPECT_FLOAT_EQ(rc->drawnPart()->width, 1.f);
    EXPECT_FLOAT_EQ(rc->drawnPart()->height, 1.f);
}

TEST_F(MirrorReflectionTest, ACameraShownOverTheWholeWindowIsMirroredInsteadOfTheMainOne) {
    MirrorReflection* pond = Pond("Pond");
    pond->gameObject()->AddComponent<MeshFilter>(PrimitiveMeshes::Plane(10.f, 10.f));
    SceneObject* lensObject = Object("Lens", {8.f, 6.f, -8.f}, Quaternion::Euler(30.f, -45.f, 0.f));
    auto* lens = lensObject->AddComponent<Camera>();
    // A depth of 5 beats the main camera's 2, so this camera is the one drawn on top.
    lens->depth = 5.f;
    Step();
    Camera* rc = pond->reflectionCamera();
    ASSERT_NE(rc, nullptr);
    // The cam field still names the main camera; the choice of what to mirror is made apart from
    // it, so returning needs no reassignment.
    EXPECT_EQ(pond->cam.get(), main);
    EXPECT_TRUE(Near(rc->transform().position(), lensObject->transform().position(), 1e-4f));
    // Once the shot ends, the main camera is mirrored again.
    lensObject->SetActive(false);
    Step();
    EXPECT_TRUE(Near(rc->transform().position(), main->transform().position(), 1e-4f));
}

TEST_F(MirrorReflectionTest, QualityLevelsPickPlainWaterOrThePictureSize) {
    MirrorReflection* pond = Pond("Pond");
    pond->gameObject()->AddComponent<MeshFilter>(PrimitiveMeshes::Plane(10.f, 10.f));
    Step();
    Camera* rc = pond->reflectionCamera();
    ASSERT_NE(rc, nullptr);
    // The engine starts at level 6 here, and the loop ends there again after lower levels have
    // been tried.
    EXPECT_EQ(MirrorReflection::reflectionTexture()->width(), QualitySettings::Level(6).reflectionSize);
    for (int level : {1, 3, 6}) {
        QualitySettings::SetQualityLevel(level);
        Step();
        // A size of 0 stands for plain water: the camera is disabled and the level falls to 100.
        // With a size above 0 the opaque pond has 200 and a picture of that width.
        const int size = QualitySettings::Level(level).reflectionSize;
        EXPECT_EQ(rc->enabled(), size > 0) << level;
        EXPECT_EQ(pond->oceanMaterial->shader()->maximumLOD, size > 0 ? 200 : 100) << level;
        if (size > 0) {
            ASSERT_NE(MirrorReflection::reflectionTexture(), nullptr);
            EXPECT_EQ(MirrorReflection::reflectionTexture()->width(), size) << level;
            // The camera from before the loop is used throughout, so it must outlive a change of
            // size and be pointed, like the material, at the current picture.
            EXPECT_EQ(rc->targetTexture, MirrorReflection::reflectionTexture()) << level;
            EXPECT_EQ(pond->oceanMaterial->GetTexture("_ReflectionTex"), MirrorReflection::reflectionTexture());
        }
    }
}

TEST_F(MirrorReflectionTest, ProjMatrixTakesScaledWaterPointsToTheMainCamerasScreen) {
    MirrorReflection* pond = Pond("Pond", 0.5f);
    // Unequal scales on x and z would expose a matrix that ignored the scale or mixed up its axes.
    pond->transform().SetLocalScale({3.f, 1.f, 2.f});
    Step();
    const Matrix4x4 m = pond->oceanMaterial->GetMatrix("_ProjMatrix");
    const Vector3 scale = pond->transform().lossyScale();
    for (const Vector3& world : {Vector3{0.f, 0.5f, 0.f}, Vector3{-2.f, 0.5f, 3.f}, Vector3{4.f, 0.5f, 6.f}}) {
        // The matrix expects positions already multiplied by the pond's scale, so (-2, 0.5, 3)
        // goes in as (-6, 0.5, 6). It must undo that before projecting, and dividing by w then
        // gives viewport coordinates directly, with no further shift from -1..1.
        const Vector4 q = m * Vector4{world.x * scale.x, world.y * scale.y, world.z * scale.z, 1.f};
        const Vector3 expected = main->WorldToViewportPoint(world);
        EXPECT_NEAR(q.x / q.w, expected.x, 1e-4f);
        EXPECT_NEAR(q.y / q.w, expected.y, 1e-4f);
    }
}

TEST_F(MirrorReflectionTest, OneSharedPictureThatAnyDisabledMirrorDropsForAll) {
    MirrorReflection* first = Pond("PondA");
    MirrorReflection* second = Pond("PondB", 1.f);
    Step();
    // Kept by value, because the static picture is replaced further down and the old one is still
    // needed for comparison.
    const auto picture = MirrorReflection::reflectionTexture();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(first->reflectionCamera(), nullptr);
    ASSERT_NE(second->reflectionCamera(), nullptr);
    EXPECT_NE(first->reflectionCamera(), second->reflectionCamera());
    EXPECT_EQ(second->reflectionCamera()->targetTexture, picture);
    // The main camera and one reflection camera for each pond.
    EXPECT_EQ(Camera::allCameras().size(), 3u);

    // The name is saved now, since the camera can no longer be reached through the mirror once
    // that is disabled.
    const std::string firstCamera = first->reflectionCamera()->gameObject()->name;
    first->SetEnabled(false);
    // The picture is dropped at once, before any frame runs, even though the second mirror was
    // still using it.
    EXPECT_EQ(MirrorReflection::reflectionTexture(), nullptr);
    EXPECT_FALSE(picture->IsCreated());
    EXPECT_EQ(first->reflectionCamera(), nullptr);
    Step();
    EXPECT_EQ(engine->Find(firstCamera), nullptr);
    // The other mirror made a fresh picture and draws into it.
    const auto fresh = MirrorReflection::reflectionTexture();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, picture);
    EXPECT_EQ(second->reflectionCamera()->targetTexture, fresh);
    EXPECT_EQ(second->oceanMaterial->GetTexture("_ReflectionTex"), fresh);

    // Enabled again, the first makes a new camera of its own.
    first->SetEnabled(true);
    // The picture made for the second mirror is taken over; enabling the first again must not
    // replace it.
    Step();
    ASSERT_NE(first->reflectionCamera(), nullptr);
    EXPECT_EQ(first->reflectionCamera()->targetTexture, fresh);
}

TEST_F(MirrorReflectionTest, InstanceIsTheScenesMirrorUntilItIsGone) {
    EXPECT_EQ(MirrorReflection::instance(), nullptr);
    MirrorReflection* pond = Pond("Pond");
    EXPECT_EQ(MirrorReflection::instance(), pond);
    MirrorReflection* other = Pond("Other");
    // A later mirror does not displace the first one.
    EXPECT_EQ(MirrorReflection::instance(), pond);
    engine->Destroy(pond->gameObject());
    Step();
    // With the first pond gone, the lookup has to find the remaining mirror instead of holding on
    // to the destroyed one.
    EXPECT_EQ(MirrorReflection::instance(), other);
}

TEST_F(MirrorReflectionTest, CameraModesCopyClearingSkyAndLens) {
    // The destination is an ordinary camera built by hand, so the copying is tested without a pond
    // or a frame step.
    SceneObject* destObject = Object("Dest");
    auto* destSky = destObject->AddComponent<Skybox>();
    Camera* dest = destObject->AddComponent<Camera>();
    auto* sky = main->gameObject()->AddComponent<Skybox>();
    sky->material = std::make_shared<Material>();
    main->backgroundColor = Color{0.1f, 0.2f, 0.3f, 1.f};
    main->nearClipPlane = 0.5f;
    main->farClipPlane = 300.f;
    main->orthographicSize = 7.f;
    main->SetAspect(2.f);
    MirrorReflection::UpdateCameraModes(*main, dest);
    EXPECT_EQ(dest->clearFlags, CameraClearFlags::Skybox);
    EXPECT_TRUE(destSky->enabled());
    EXPECT_EQ(destSky->material, sky->material);
    EXPECT_FLOAT_EQ(dest->backgroundColor.b, 0.3f);
    EXPECT_FLOAT_EQ(dest->nearClipPlane, 0.5f);
    EXPECT_FLOAT_EQ(dest->farClipPlane, 300.f);
    EXPECT_FLOAT_EQ(dest->fieldOfView, 50.f);
    EXPECT_FLOAT_EQ(dest->orthographicSize, 7.f);
    EXPECT_FLOAT_EQ(dest->aspect(), 2.f);
    // A sky without a material leaves the copy on the scene's sky.
    sky->material.reset();
    MirrorReflection::UpdateCameraModes(*main, dest);
    EXPECT_FALSE(destSky->enabled());
    // A null destination must be accepted; the check is that this call returns.
    MirrorReflection::UpdateCameraModes(*main, nullptr);
}

TEST_F(MirrorReflectionTest, WithoutMaterialOrCameraItDoesNothing) {
    // With the main camera disabled the pond has nothing to mirror, so a frame passes without a
    // reflection camera being made.
    main->SetEnabled(false);
    MirrorReflection* pond = Pond("Pond");
    Step();
    EXPECT_EQ(pond->reflectionCamera(), nullptr);
    SceneObject* bare = Object("Bare");
    // No renderer is added, so there is no material to find, and this mirror stays idle even once
    // the main camera is back.
    auto* plain = bare->AddComponent<MirrorReflection>();
    main->SetEnabled(true);
    Step();
    EXPECT_EQ(plain->oceanMaterial, nullptr);
    EXPECT_EQ(plain->reflectionCamera(), nullptr);
    // The pond recovers on its own in the first frame that has a camera.
    EXPECT_NE(pond->reflectionCamera(), nullptr);
}

class ReflectionCameraControlTest : public CameraFixture {};

TEST_F(ReflectionCameraControlTest, ReversesCullingOnlyWhileItsCameraDraws) {
    SceneObject* o = Object("ReflectionCamera");
    Camera* camera = o->AddComponent<Camera>();
    auto* control = o->AddComponent<ReflectionCameraControl>();
    // A mirrored view turns the winding of triangles around, so culling is reversed for this
    // camera's drawing. The flag is global and has to be put back afterwards, or other cameras
    // would draw with it.
    camera->RunPreRender();
    EXPECT_TRUE(Graphics::invertCulling);
    camera->RunPostRender();
    EXPECT_FALSE(Graphics::invertCulling);
    control->SetEnabled(false);
    camera->RunPreRender();
    EXPECT_FALSE(Graphics::invertCulling);
    control->SetEnabled(true);
    camera->RunPreRender();
    // Destroyed between the two callbacks, the camera never reaches its post-render step, so the
    // flag has to be cleared when the control goes away.
    engine->Destroy(o);
    Step();
    EXPECT_FALSE(Graphics::invertCulling);
}

} // namespace
} // namespace tf::test
