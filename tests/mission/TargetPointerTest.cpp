// The pointer to the guide's target: a marker over it on screen, an arrow at the screen's edge pointing the
// way when it is off screen or behind the camera, and the distance from the vehicle.
#include "mission/TargetPointer.h"

#include "common/EngineFixture.h"
#include "core/PrefsManager.h"
#include "mission/LevelWiseTractors.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tf::test {
namespace {

// Distance of the arrow from the screen's borders, in the canvas's reference units like kW and kH.
constexpr float kMargin = 56.f;
constexpr float kW = ui::Canvas::kReferenceWidth;
constexpr float kH = ui::Canvas::kReferenceHeight;

class TargetPointerTest : public EngineFixture {
protected:
    // A camera 3 m up at the origin, looking north (+z) or turned by yaw degrees.
    Camera* MakeCamera(float yaw = 0.f) {
        SceneObject* o = engine->CreateObject("Camera");
        // The component test hands the pointer no camera, so the tag is there for it to be found
        // by.
        o->tag = "MainCamera";
        o->transform().SetPosition({0.f, 3.f, 0.f});
        o->transform().SetEulerAngles({0.f, yaw, 0.f});
        auto* camera = o->AddComponent<Camera>();
        // The same proportions as the reference canvas, so projected points and kW by kH describe
        // one screen.
        camera->SetAspect(kW / kH);
        return camera;
    }
    // True within half a unit of one of the four lines set in by the margin. One coordinate is
    // enough, so a point far along such a line, even outside the screen, counts as well.
    static bool OnEdge(const Vector2& p) {
        return Mathf::Abs(p.x - kMargin) < 0.5f || Mathf::Abs(p.x - (kW - kMargin)) < 0.5f ||
               Mathf::Abs(p.y - kMargin) < 0.5f || Mathf::Abs(p.y - (kH - kMargin)) < 0.5f;
    }
};

TEST_F(TargetPointerTest, TheEdgeArrowMovesInAlongItsWayToKeepClearOfTheCornersItIsGiven) {
    const Camera* north = MakeCamera();
    // The map's corner at the top right and the drive buttons at the bottom right, as the HUD has them.
    const ui::Rect corner{1050.f, 20.f, 210.f, 224.f};
    const ui::Rect drive{1000.f, 470.f, 260.f, 220.f};
    const ui::Rect kept[] = {corner, drive};
    // Room wanted around a kept rectangle on all its sides: the corner, x 1050 to 1260, is closed
    // to the arrow from 1014 to 1296.
    constexpr float kClear = 36.f;
    const struct {
        const char* what;
        Vector3 target;
        const ui::Rect* covered; // what the arrow lands on when nothing is kept clear
    } cases[] = {
        {"up and to the right", {100.f, 60.f, 50.f}, &corner},
        {"low on the right", {60.f, -12.f, 10.f}, &drive},
        {"right, level with the camera", {100.f, 3.f, 10.f}, nullptr},
    };
    // Screen y grows downwards, so the bottom edge lies near kH.
    const Vector2 centre{kW * 0.5f, kH * 0.5f};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The placement without kept rectangles is the yardstick for angle, line and length below.
        // The 200 keeps the arrow that far above the bottom of the screen.
        const PointerPlacement free = PlacePointer(*north, c.target, kMargin, 200.f);
        ASSERT_FALSE(free.onScreen);
        if (c.covered) {
            // A precondition of the case: if the unhindered arrow missed the rectangle, there
            // would be nothing to move away from.
            ASSERT_TRUE(c.covered->Contains(free.at)) << free.at.x << ", " << free.at.y;
        }
        const PointerPlacement p = PlacePointer(*north, c.target, kMargin, 200.f, kept, kClear);
        EXPECT_NEAR(p.angle, free.angle, 0.01f) << "still points the same way";
        // The rectangle is grown by the clearance and then taken in by half a unit per side, so an
        // arrow resting exactly on the grown border passes.
        for (const ui::Rect& r : kept)
            EXPECT_FALSE((ui::Rect{r.x - kClear + 0.5f, r.y - kClear + 0.5f, r.width + 2.f * kClear - 1.f,
                                   r.height + 2.f * kClear - 1.f})
                             .Contains(p.at))
                << p.at.x << ", " << p.at.y;
        // On the line from the middle of the screen to where it would have gone, never past it.
        const Vector2 way = free.at - centre, moved = p.at - centre;
        // The cross product is the length of the way times the distance of the moved point from
        // its line, so this limit allows half a unit of sideways drift whatever the length.
        EXPECT_NEAR(way.x * moved.y - way.y * moved.x, 0.f, 0.5f * way.magnitude());
        EXPECT_LE(moved.magnitude(), way.magnitude() + 0.01f);
        if (!c.covered) {
            EXPECT_NEAR(moved.magnitude(), way.magnitude(), 0.01f) << "moved though nothing was in the way";
        }
    }
}

// Covers directions the projection alone gets wrong: a point behind the camera projects mirrored,
// so its side and height must be worked out before the arrow is aimed.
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
        // Angles run from 0 to 360, so straight up may come out as 359.8. For the case whose range
        // starts below zero that is read as -0.2.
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
        // The same target with a bottom band of 200: the arrow moves up, but its angle has to
        // equal the one without the band.
        const PointerPlacement raised = PlacePointer(*north, {-20.f, 0.f, -20.f}, kMargin, 200.f);
        EXPECT_LE(raised.at.y, kH - 200.f + 0.5f) << "kept clear of the bottom band";
        EXPECT_NEAR(raised.angle, PlacePointer(*north, {-20.f, 0.f, -20.f}, kMargin).angle, 0.01f);
    }
    {
        SCOPED_TRACE("a target ahead is on screen, under a marker pointing down at it");
        const PointerPlacement p = PlacePointer(*north, {0.f, 0.f, 30.f}, kMargin);
        EXPECT_TRUE(p.onScreen);
        EXPECT_NEAR(p.at.x, kW * 0.5f, 0.5f);
        // The target is on the ground, 3 m below the camera's height, so it appears in the lower
        // half.
        EXPECT_GT(p.at.y, kH * 0.5f) << "below the horizon";
        EXPECT_EQ(p.angle, 180.f);
    }
    {
        SCOPED_TRACE("the way turns with the camera: facing east, south lies to the right");
        const Camera* east = MakeCamera(90.f);
        // The target has the camera's own height of 3 m, so the way is purely sideways and the
        // arrow sits on the right edge at 90 degrees.
        const PointerPlacement p = PlacePointer(*east, {0.f, 3.f, -30.f}, kMargin);
        EXPECT_FALSE(p.onScreen);
        EXPECT_NEAR(p.angle, 90.f, 0.5f);
        EXPECT_NEAR(p.at.x, kW - kMargin, 0.5f);
    }
}

// Runs the component on a scene with a guide, a path and a vehicle, moving the target between
// steps: behind, ahead, close by, then gone.
TEST_F(TargetPointerTest, ShowsTheArrowOrTheMarkerWithTheDistanceFromTheVehicle) {
    PrefsManager::SetGameMode("challange"); // free drive shows no guide path to point at
    MakeCamera();
    SceneObject* vehicle = engine->CreateObject("Tractor");
    vehicle->tag = "Player";
    vehicle->transform().SetPosition({0.f, 0.5f, 4.f});
    auto* guide = engine->CreateObject("Guide")->AddComponent<LevelWiseTractors>();
    guide->pathsOfLevels.resize(1);
    SceneObject* path = engine->CreateObject("Path");
    path->CreateChild("Arrow0");
    // Must stay the last child created, since the path's children are taken in order and the last
    // one is the goal.
    SceneObject* end = path->CreateChild("Arrow1"); // the path's far end is the target
    guide->pathsOfLevels[0].Paths = {Ref<SceneObject>(path)};
    // The pointer is given no guide; this static is how it can reach the one made here.
    LevelWiseTractors::instance = guide;

    SceneObject* canvas = engine->CreateObject("Canvas");
    canvas->AddComponent<ui::Canvas>();
    auto* pointer = canvas->AddComponent<TargetPointer>();
    // Gives each image a known 40 by 40 size, so the middle of its screen rectangle can be
    // compared with the expected place.
    const auto image = [&](const char* name) {
        auto* i = canvas->CreateChild(name)->AddComponent<ui::Image>();
        i->SetRect(0.f, 0.f, 40.f, 40.f);
        return i;
    };
    pointer->marker = image("Marker");
    pointer->arrow = image("Arrow");
    pointer->distance = canvas->CreateChild("Distance")->AddComponent<ui::Text>();

    // The vehicle stands at z = 4, so 20 m lie between them, while the camera at the origin would
    // give 16.
    end->transform().SetPosition({0.f, 0.f, -16.f});
    Step();
    EXPECT_TRUE(pointer->arrow->gameObject()->activeSelf());
    EXPECT_FALSE(pointer->marker->gameObject()->activeSelf());
    EXPECT_NEAR(pointer->arrow->rotation, 180.f, 0.5f);
    const ui::Rect r = pointer->arrow->ScreenRect();
    EXPECT_NEAR(r.x + r.width * 0.5f, kW * 0.5f, 0.5f);
    // Uses the component's own bottomMargin, which is separate from kMargin.
    EXPECT_NEAR(r.y + r.height * 0.5f, kH - pointer->bottomMargin, 0.5f) << "above the drive buttons";
    EXPECT_EQ(pointer->distance->text, "20 m") << "measured on the ground from the vehicle";

    // Three metres across and 36 along give about 36.1, shown as "36 m".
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

    // Deactivates the path, not its last child. The child's own active flag stays set, so the
    // pointer has to look at the path to know the target is gone.
    guide->pathsOfLevels[0].Paths[0]->SetActive(false);
    Step();
    EXPECT_FALSE(pointer->marker->gameObject()->activeSelf());
    EXPECT_FALSE(pointer->arrow->gameObject()->activeSelf());
    EXPECT_FALSE(pointer->distance->gameObject()->activeSelf()) << "no target, no pointer";
}

} // namespace
} // namespace tf::test
