// The HUD's minimap: the projection of known points, the markers of a small farm, and the M toggle kept in
// the settings store.
#include "mission/Minimap.h"

#include "common/EngineFixture.h"
#include "content/MinimapPrefab.h"
#include "core/PrefsManager.h"
#include "mission/LevelWiseTractors.h"
#include "mission/MachinesTriggerObjects.h"
#include "mission/PlowingScript.h"
#include "platform/math/Mathf.h"
#include "platform/render/Screen.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Image.h"

#include <map>

namespace tf::test {
namespace {

// The centre is at x 10, z 20, the half range 50 m and the map side 200 pixels, so one metre is 2
// pixels. Map x is 100 + 2 * (x - 10) and map y is 100 - 2 * (z - 20), since north points up while
// pixels grow downwards. The world point (35, 10) therefore lands on (150, 120). Height plays no
// part: the first case differs from the centre only in y.
TEST(MinimapProjection, KnownPointsLandOnTheMapNorthUpAndOffMapPointsOnItsEdge) {
    const MinimapProjection p{{10.f, 3.f, 20.f}, 50.f, 200.f};
    const struct {
        Vector3 world;
        std::optional<Vector2> map;
        Vector2 edge;
    } cases[] = {
        {{10.f, 9.f, 20.f}, Vector2{100.f, 100.f}, {100.f, 100.f}},
        {{60.f, 0.f, 20.f}, Vector2{200.f, 100.f}, {200.f, 100.f}},
        {{10.f, 0.f, 70.f}, Vector2{100.f, 0.f}, {100.f, 0.f}},
        {{-40.f, 0.f, -30.f}, Vector2{0.f, 200.f}, {0.f, 200.f}},
        {{35.f, 0.f, 10.f}, Vector2{150.f, 120.f}, {150.f, 120.f}},
        {{61.f, 0.f, 20.f}, std::nullopt, {200.f, 100.f}},
        {{110.f, 0.f, 120.f}, std::nullopt, {200.f, 0.f}},
        {{10.f, 0.f, -180.f}, std::nullopt, {100.f, 200.f}},
    };
    for (const auto& c : cases) {
        // ToMap has a value up to and including the border: 50 m east gives pixel 200, while 51 m
        // gives nothing.
        const std::optional<Vector2> at = p.ToMap(c.world);
        ASSERT_EQ(at.has_value(), c.map.has_value()) << c.world.x << "," << c.world.z;
        if (at) {
            EXPECT_NEAR(at->x, c.map->x, 1e-3f);
            EXPECT_NEAR(at->y, c.map->y, 1e-3f);
        }
        // ToMapEdge is checked for the points on the map too, where it has to agree with ToMap.
        // For points outside it stops at the border: 100 m east and 100 m north gives the corner
        // (200, 0).
        const Vector2 edge = p.ToMapEdge(c.world);
        EXPECT_NEAR(edge.x, c.edge.x, 1e-3f) << c.world.x << "," << c.world.z;
        EXPECT_NEAR(edge.y, c.edge.y, 1e-3f) << c.world.x << "," << c.world.z;
    }
}

class Minimap : public EngineFixture {
protected:
    // Challenge play: free drive shows no guide path for the map to mark.
    Minimap() { PrefsManager::SetGameMode("challange"); }
    // The tag and the components added afterwards decide which marker the map draws; the name only
    // tells objects apart in the test.
    SceneObject* Put(const char* name, const char* tag, const Vector3& at) {
        SceneObject* o = engine->CreateObject(name);
        o->tag = tag;
        o->transform().SetPosition(at);
        return o;
    }
    // Each call makes a canvas of its own, so a test can build a second map beside the first. The
    // side of 200 pixels puts the map's centre at (100, 100) at interface scale 1, which the
    // expected positions below rely on.
    tf::Minimap* Make() {
        SceneObject* canvas = engine->CreateObject("Canvas");
        return content::MakeMinimap(canvas, canvas, {1060.f, 20.f, 200.f, 200.f});
    }
    // The centres of the shown markers of a kind, in map pixels.
    std::vector<Vector2> Markers(tf::Minimap* map, const std::string& kind) {
        std::vector<Vector2> found;
        // Positions are taken relative to the panel's corner, so they do not depend on where the
        // map sits on the screen.
        const ui::Rect panel = map->panel->GetComponent<ui::Image>()->ScreenRect();
        const Transform& t = map->panel->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            SceneObject* o = t.GetChild(i)->gameObject();
            // A marker that is still a child of the panel but hidden counts as not drawn.
            if (o->name != kind || !o->activeSelf()) continue;
            const ui::Rect r = o->GetComponent<ui::Image>()->ScreenRect();
            found.push_back({r.x + r.width * 0.5f - panel.x, r.y + r.height * 0.5f - panel.y});
        }
        return found;
    }
    static void ExpectAt(const std::vector<Vector2>& markers, const Vector2& at) {
        // The count is checked first because the next lines index the list. A failure leaves only
        // this helper, and the calling test carries on.
        ASSERT_EQ(markers.size(), 1u);
        EXPECT_NEAR(markers[0].x, at.x, 0.01f);
        EXPECT_NEAR(markers[0].y, at.y, 0.01f);
    }
};

TEST_F(Minimap, ShowsTheVehiclePatchesStationsAndTheGuidesTarget) {
    SceneObject* tractor = Put("Tractor", "Player", {5.f, 1.f, 5.f});
    Put("Patch0_0", "Patch", {35.f, 0.f, 5.f})->AddComponent<PlowingScript>();
    Put("Patch0_1", "Patch", {5.f, 0.f, -25.f}); // worked: its script is gone
    // It still has its script but lies 495 m east, far out of range. The single "Patch" marker
    // expected below proves that patches off the map are left out, not pinned to the edge.
    Put("Patch0_9", "Patch", {500.f, 0.f, 5.f})->AddComponent<PlowingScript>();
    Put("Station", "FiilingStation", {-25.f, 1.5f, 35.f});
    Put("Bay", "LoadingBay", {5.f, 0.f, 45.f});

    SceneObject* guideObject = engine->CreateObject("Guide");
    auto* guide = guideObject->AddComponent<LevelWiseTractors>();
    guide->pathsOfLevels.resize(1);
    SceneObject* path = engine->CreateObject("Path");
    path->CreateChild("Arrow0")->transform().SetPosition({5.f, 0.f, 15.f});
    // The last arrow is the far end of the path. It is 120 m east of the vehicle, twice the half
    // range, so its marker is expected on the right edge.
    path->CreateChild("Arrow1")->transform().SetPosition({125.f, 0.f, 5.f});
    SceneObject* finish = Put("Finish", "Finish", {-15.f, 0.f, 5.f});
    // While the finish is hidden, the target has to come from the path.
    finish->SetActive(false);
    guide->pathsOfLevels[0].Paths = {Ref<SceneObject>(path)};
    guide->pathsOfLevels[0].FinishPoint = finish;
    LevelWiseTractors::instance = guide;

    tf::Minimap* map = Make();
    Step();
    ASSERT_TRUE(map->shown());
    // 60 m each way on 200 pixels: 10 pixels are 3 m.
    ExpectAt(Markers(map, "Vehicle"), {100.f, 100.f});
    // The patch is 30 m east of the vehicle, half of the 60 m range, so it is drawn 50 pixels
    // right of the centre.
    ExpectAt(Markers(map, "Patch"), {150.f, 100.f});
    ExpectAt(Markers(map, "WorkedPatch"), {100.f, 150.f});
    std::vector<Vector2> stations = Markers(map, "Station");
    // Both the filling station and the loading bay are drawn as "Station", in the order they were
    // created here. The bay is 40 m north, so its y is 100 - 200 / 3 = 100 / 3.
    ASSERT_EQ(stations.size(), 2u);
    EXPECT_NEAR(stations[0].x, 50.f, 0.01f);
    EXPECT_NEAR(stations[0].y, 50.f, 0.01f);
    EXPECT_NEAR(stations[1].y, 100.f / 3.f, 0.01f);
    {
        SCOPED_TRACE("the path's far end, off the map, on its edge");
        ExpectAt(Markers(map, "Target"), {200.f, 100.f});
    }

    finish->SetActive(true);
    // The vehicle moves 20 m west and 30 m north. The map is centred on it, so every fixed object
    // shifts the other way: the patch is now 50 m east and 30 m south, at (550 / 3, 150).
    tractor->transform().SetPosition({-15.f, 1.f, 35.f});
    Step();
    {
        SCOPED_TRACE("the finish wins once it is shown");
        ExpectAt(Markers(map, "Target"), {100.f, 150.f});
    }
    ExpectAt(Markers(map, "Patch"), {550.f / 3.f, 150.f});
    {
        SCOPED_TRACE("60 m south of the vehicle: on the map's edge");
        ExpectAt(Markers(map, "WorkedPatch"), {400.f / 3.f, 200.f});
    }
    EXPECT_EQ(Markers(map, "Station").size(), 2u);
    ExpectAt(Markers(map, "Vehicle"), {100.f, 100.f});
}

// On a planing level the bushes left are the work: each one a dot, gone the moment the planer knocks it down;
// while the planer works, the target is the bush ahead to head for, not the guide path's end.
TEST_F(Minimap, DrawsTheBushesLeftAndTargetsOneAheadWhileThePlanerWorks) {
    SceneObject* tractor = Put("Tractor", "Player", {5.f, 1.f, 5.f});
    SceneObject* ahead = Put("Bush0", "Bushes", {5.f, 0.5f, 35.f});
    // This bush is only 15 m away but behind the vehicle, which faces north (+z) as created. The
    // bush ahead is 30 m away, so a plain nearest-bush choice would fail the target check below.
    SceneObject* behind = Put("Bush1", "Bushes", {5.f, 0.5f, -10.f});
    SceneObject* hit = Put("Bush2", "Bushes", {35.f, 0.5f, 5.f});
    SceneObject* guideObject = engine->CreateObject("Guide");
    auto* guide = guideObject->AddComponent<LevelWiseTractors>();
    guide->pathsOfLevels.resize(1);
    SceneObject* path = engine->CreateObject("Path");
    path->CreateChild("Arrow0")->transform().SetPosition({-25.f, 0.f, 5.f});
    guide->pathsOfLevels[0].Paths = {Ref<SceneObject>(path)};
    LevelWiseTractors::instance = guide;
    tf::Minimap* map = Make();
    Step();
    EXPECT_EQ(Markers(map, "Bush").size(), 3u);
    // No planer is at work yet, so the target is the end of the guide path, 30 m west, even with
    // three bushes standing.
    ExpectAt(Markers(map, "Target"), {50.f, 100.f});

    SceneObject* planer = tractor->CreateChild("Planer");
    // Attaching this script under the vehicle is what switches the target from the path to the
    // bushes.
    planer->AddComponent<MachinesTriggerObjects>();
    // A bush knocked down is hidden, not destroyed, and its dot has to go in the next frame.
    hit->SetActive(false);
    Step();
    EXPECT_EQ(Markers(map, "Bush").size(), 2u) << "a bush knocked down is still drawn";
    ExpectAt(Markers(map, "Target"), {100.f, 50.f});

    engine->Destroy(ahead);
    // Destruction takes effect at the end of a frame, so it takes a second frame to draw the map
    // without the bush.
    Step(2);
    ExpectAt(Markers(map, "Bush"), {100.f, 125.f});
    {
        SCOPED_TRACE("only the one behind is left: turn round for it");
        ExpectAt(Markers(map, "Target"), {100.f, 125.f});
    }
    engine->Destroy(behind);
    Step(2);
    EXPECT_TRUE(Markers(map, "Bush").empty());
    // With no bushes left the target falls back to the path's end, although the planer is still
    // there.
    ExpectAt(Markers(map, "Target"), {50.f, 100.f});
    // Done is static and outlives this test's engine, so it is reset for the tests that follow.
    MachinesTriggerObjects::Done = false;
}

TEST_F(Minimap, TheVehiclesMarkerIsAnArrowTurnedToItsHeadingNorthUp) {
    SceneObject* tractor = Put("Tractor", "Player", {5.f, 1.f, 5.f});
    tf::Minimap* map = Make();
    // Yaw about up, clockwise seen from above: 90 faces east (+x), the map's right.
    const struct {
        Vector3 euler;
        float heading;
    } cases[] = {{{0.f, 0.f, 0.f}, 0.f},
                 {{0.f, 90.f, 0.f}, 90.f},
                 {{0.f, 225.f, 0.f}, 225.f},
                 {{0.f, -30.f, 0.f}, 330.f},
                 {{10.f, 180.f, 5.f}, 180.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        // The last case adds pitch and roll to a yaw of 180, and the heading must stay 180: a
        // vehicle tilted on a slope may not turn its arrow.
        tractor->transform().SetEulerAngles(c.euler);
        Step();
        SceneObject* marker = nullptr;
        for (const Transform* t : map->panel->transform().children())
            if (t->gameObject()->name == "Vehicle" && t->gameObject()->activeSelf()) marker = t->gameObject();
        ASSERT_TRUE(marker);
        const auto* image = marker->GetComponent<ui::Image>();
        EXPECT_EQ(image->sprite, tf::Minimap::kHeadingSprite);
        // The angles are compared by their shortest difference, so -30 and 330 count as the same
        // heading.
        EXPECT_NEAR(Mathf::DeltaAngle(image->rotation, c.heading), 0.f, 0.01f);
    }
}

TEST_F(Minimap, FollowsPatchesAndStationsMadeHiddenShownOrDestroyedAfterItsFirstDraw) {
    Put("Tractor", "Player", {});
    SceneObject* east = Put("PatchEast", "Patch", {30.f, 0.f, 0.f});
    tf::Minimap* map = Make();
    Step();
    ExpectAt(Markers(map, "WorkedPatch"), {150.f, 100.f});

    // Made after the first draw, so a map that collected its objects only once would miss it.
    SceneObject* west = Put("PatchWest", "Patch", {-30.f, 0.f, 0.f});
    west->AddComponent<PlowingScript>();
    Put("Bay", "LoadingBay", {0.f, 0.f, 30.f});
    east->SetActive(false);
    Step();
    EXPECT_TRUE(Markers(map, "WorkedPatch").empty()) << "a hidden patch is still drawn";
    ExpectAt(Markers(map, "Patch"), {50.f, 100.f});
    ExpectAt(Markers(map, "Station"), {100.f, 50.f});

    east->SetActive(true);
    engine->Destroy(west);
    Step(); // destroyed at the end of this frame
    Step();
    ExpectAt(Markers(map, "WorkedPatch"), {150.f, 100.f});
    EXPECT_TRUE(Markers(map, "Patch").empty()) << "a destroyed patch is still drawn";
    Put("PatchSouth", "Patch", {0.f, 0.f, -30.f});
    Step();
    // PatchEast and PatchSouth both lack a PlowingScript, so both count as worked.
    EXPECT_EQ(Markers(map, "WorkedPatch").size(), 2u);
}

TEST_F(Minimap, MarkersKeepTheirPlaceOnTheMapAtEveryInterfaceScale) {
    Put("Tractor", "Player", {});
    Put("PatchEast", "Patch", {30.f, 0.f, 0.f});
    tf::Minimap* map = Make();
    struct ScaleBack {
        // The interface scale is global. The destructor puts it back however the test is left, so
        // later tests see a scale of 1.
        ~ScaleBack() { Screen::SetUiScale(1.f); }
    } back;
    for (float scale : {0.75f, 1.f, 1.5f}) {
        SCOPED_TRACE(scale);
        Screen::SetUiScale(scale);
        Step();
        // Positions are checked as fractions of the measured side. The patch is 30 m east in a
        // half range of 60 m, a quarter of the side from the centre, hence 0.75.
        const float side = map->panel->GetComponent<ui::Image>()->ScreenRect().width;
        ExpectAt(Markers(map, "Vehicle"), {side * 0.5f, side * 0.5f});
        ExpectAt(Markers(map, "WorkedPatch"), {side * 0.75f, side * 0.5f});
    }
}

TEST_F(Minimap, MTogglesTheMapAndANewMapStartsAsTheLastWasLeft) {
    Put("Tractor", "Player", {});
    tf::Minimap* map = Make();
    Step();
    EXPECT_TRUE(map->shown()) << "shown on first start";
    InputModule& input = *engine->GetModule<InputModule>();
    input.SetKey(KeyCode::M, true);
    Step();
    EXPECT_FALSE(map->shown());
    // The fallback of 1 is the opposite of the expected value, so a setting that was never written
    // fails the check. The check for 1 at the end uses 0 for the same reason.
    EXPECT_EQ(engine->store().GetInt("hud.minimap", 1), 0);
    // Letting go of the key must not toggle again; only the press does. The release is also needed
    // before the key can be pressed a second time.
    input.SetKey(KeyCode::M, false);
    Step();
    EXPECT_FALSE(map->shown());

    // The new map has to read the stored 0 and start hidden, without any key press.
    tf::Minimap* next = Make();
    Step();
    EXPECT_FALSE(next->shown());
    input.SetKey(KeyCode::M, true);
    Step();
    EXPECT_TRUE(next->shown());
    EXPECT_EQ(engine->store().GetInt("hud.minimap", 0), 1);
}

} // namespace
} // namespace tf::test
