// The pointer to the guide's target: a marker over it on screen, an arrow at the screen's edge pointing the
// way when it is off screen or behind the camera, and the distance from the vehicle.
#include "mission/TargetPointer.h"

#include "common/EngineFixture.h"
#include "mission/LevelWiseTractors.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tf::test {
namespace {

constexpr float kMargin = 56.f;
constexpr float kW = ui::Canvas::kReferenceWidth;
constexpr float kH = ui::Canvas::kReferenceHeight;

class TargetPointerTest : public EngineFixture {
protected:
    // A camera 3 m up at the origin, looking north (+z) or turned by yaw degrees.
    Camera* MakeCamera(float yaw = 0.f) {
        SceneObject* o = engine->CreateObject("Camera");
        o->tag = "MainCamera";
        o->transform().SetPosition({0.f, 3.f, 0.f});
        o->transform().SetEulerAngles({0.f, yaw, 0.f});
        auto* camera = o->AddComponent<Camera>();
        camera->SetAspect(kW / kH);
        return camera;
    }
    static bool OnEdge(const Vector2& p) {
        return Mathf::Abs(p.x - kMargin) < 0.5f || Mathf::Abs(p.x - (kW - kMargin)) < 0.5f ||
               Mathf::Abs(p.y - kMargin) < 0.5f || Mathf::Abs(p.y - (kH - kMargin)) < 0.5f;
    }
};

TEST_F(TargetPointerTest, TargetsOffScreenOrBehindTheCameraGetAnEdgeArrowPointingTheWay) {
    const Camera* north = MakeCamera();
    const struct {
        const char* what;
        Vector3 target;
        float minAngle, maxAngle; // the arrow's way, degrees clockwise from up
    } cases[] = {
        {"far off to the right", {100.f, 0.f, 10.f}, 60.f, 120.f},
        {"far off to the left", {-100.f, 0.f, 10.f}, 240.f, 300.f},
        {"straight behind", {0.f, 0.f, -20.f}, 179.5f, 180.5f},
        {"behind, above the camera", {0.f, 20.f, -10.f}, 179.5f, 180.5f},
        {"behind on the left", {-20.f, 0.f, -20.f}, 180.5f, 270.f},
        {"behind on the right", {30.f, 0.f, -5.f}, 90.f, 179.5f},
        {"high overhead", {0.f, 80.f, 5.f}, -0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PointerPlacement p = PlacePointer(*north, c.target, kMargin);
        EXPECT_FALSE(p.onScreen);
        const float angle = c.minAngle < 0.f && p.angle > 180.f ? p.angle - 360.f : p.angle;
        EXPECT_GE(angle, c.minAngle);
        EXPECT_LE(angle, c.maxAngle);
        EXPECT_TRUE(OnEdge(p.at)) << p.at.x << ", " << p.at.y;
    }
    {
        SCOPED_TRACE("straight behind sits at the bottom's middle");
        const PointerPlacement p = PlacePointer(*north, {0.f, 0.f, -20.f}, kMargin);
        EXPECT_NEAR(p.at.x, kW * 0.5f, 0.5f);
        EXPECT_NEAR(p.at.y, kH - kMargin, 0.5f);
        const PointerPlacement raised = PlacePointer(*north, {-20.f, 0.f, -20.f}, kMargin, 200.f);
        EXPECT_LE(raised.at.y, kH - 200.f + 0.5f) << "kept clear of the bottom band";
        EXPECT_NEAR(raised.angle, PlacePointer(*north, {-20.f, 0.f, -20.f}, kMargin).angle, 0.01f);
    }
    {
        SCOPED_TRACE("a target ahead is on screen, under a marker pointing down at it");
        const PointerPlacement p = PlacePointer(*north, {0.f, 0.f, 30.f}, kMargin);
        EXPECT_TRUE(p.onScreen);
        EXPECT_NEAR(p.at.x, kW * 0.5f, 0.5f);
        EXPECT_GT(p.at.y, kH * 0.5f) << "below the horizon";
        EXPECT_EQ(p.angle, 180.f);
    }
    {
        SCOPED_TRACE("the way turns with the camera: facing east, south lies to the right");
        const Camera* east = MakeCamera(90.f);
        const PointerPlacement p = PlacePointer(*east, {0.f, 3.f, -30.f}, kMargin);
        EXPECT_FALSE(p.onScreen);
        EXPECT_NEAR(p.angle, 90.f, 0.5f);
        EXPECT_NEAR(p.at.x, kW - kMargin, 0.5f);
    }
}

TEST_F(TargetPointerTest, ShowsTheArrowOrTheMarkerWithTheDistanceFromTheVehicle) {
    MakeCamera();
    SceneObject* vehicle = engine->CreateObject("Tractor");
    vehicle->tag = "Player";
    vehicle->transform().SetPosition({0.f, 0.5f, 4.f});
    auto* guide = engine->CreateObject("Guide")->AddComponent<LevelWiseTractors>();
    guide->pathsOfLevels.resize(1);
    SceneObject* path = engine->CreateObject("Path");
    path->CreateChild("Arrow0");
    SceneObject* end = path->CreateChild("Arrow1"); // the path's far end is the target
    guide->pathsOfLevels[0].Paths = {Ref<SceneObject>(path)};
    LevelWiseTractors::instance = guide;

    SceneObject* canvas = engine->CreateObject("Canvas");
    canvas->AddComponent<ui::Canvas>();
    auto* pointer = canvas->AddComponent<TargetPointer>();
    const auto image = [&](const char* name) {
        auto* i = canvas->CreateChild(name)->AddComponent<ui::Image>();
        i->SetRect(0.f, 0.f, 40.f, 40.f);
        return i;
    };
    pointer->marker = image("Marker");
    pointer->arrow = image("Arrow");
    pointer->distance = canvas->CreateChild("Distance")->AddComponent<ui::Text>();

    end->transform().SetPosition({0.f, 0.f, -16.f});
    Step();
    EXPECT_TRUE(pointer->arrow->gameObject()->activeSelf());
    EXPECT_FALSE(pointer->marker->gameObject()->activeSelf());
    EXPECT_NEAR(pointer->arrow->rotation, 180.f, 0.5f);
    const ui::Rect r = pointer->arrow->ScreenRect();
    EXPECT_NEAR(r.x + r.width * 0.5f, kW * 0.5f, 0.5f);
    EXPECT_NEAR(r.y + r.height * 0.5f, kH - pointer->bottomMargin, 0.5f) << "above the drive buttons";
    EXPECT_EQ(pointer->distance->text, "20 m") << "measured on the ground from the vehicle";

    end->transform().SetPosition({3.f, 0.f, 40.f});
    Step();
    EXPECT_TRUE(pointer->marker->gameObject()->activeSelf());
    EXPECT_FALSE(pointer->arrow->gameObject()->activeSelf());
    EXPECT_EQ(pointer->distance->text, "36 m");

    // Close by, the point above the target is off the top of the screen but the target is in view.
    end->transform().SetPosition({0.f, 0.f, 7.f});
    Step();
    EXPECT_TRUE(pointer->marker->gameObject()->activeSelf()) << "a target in view keeps its marker";
    EXPECT_FALSE(pointer->arrow->gameObject()->activeSelf());
    EXPECT_EQ(pointer->distance->text, "3 m");

    guide->pathsOfLevels[0].Paths[0]->SetActive(false);
    Step();
    EXPECT_FALSE(pointer->marker->gameObject()->activeSelf());
    EXPECT_FALSE(pointer->arrow->gameObject()->activeSelf());
    EXPECT_FALSE(pointer->distance->gameObject()->activeSelf()) << "no target, no pointer";
}

} // namespace
} // namespace tf::test
