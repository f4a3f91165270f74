/*
 * Checks the parts that run or end scripted camera shots, and a sign that turns towards a target.
 * A shot's end hides the shot's own object and brings back the HUD or a panel, so the tests watch
 * the active flags of both. Some tests run without any HUD, where the shot must still end and a
 * log message is expected. The second fixture adds a gameplay HUD whose opening panel has to be
 * dismissed before timed steps count.
 */
#include "camera/CamAnimsOnStartEnd.h"
#include "camera/LookAtCameraAlways.h"
#include "camera/SecondaryCamera.h"

#include "camera/CameraFixture.h"
#include "core/PrefsManager.h"
#include "mission/UIManagerObject.h"
#include "platform/engine/Time.h"

namespace tf::test {
namespace {

class CamWayPointCinematicTest : public CameraFixture {};

TEST_F(CamWayPointCinematicTest, SecondaryCameraShowsForSixSecondsWithTheHudHidden) {
    SceneObject* canvas = Object("Canvas");
    canvas->tag = SecondaryCamera::kMainCanvasTag;
    SceneObject* hud = engine->CreateObject("Hud", canvas);
    SceneObject* second = Object("SecondCamera");
    // Game time is stopped first, to show that the component itself sets the scale back to 1; with
    // a scale of 0 its six seconds could not run out in game time.
    Time::SetTimeScale(0.f);
    second->AddComponent<SecondaryCamera>();
    Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(hud->activeSelf());
    StepSeconds(5.9f);
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_FALSE(second->activeSelf());
}

TEST_F(CamWayPointCinematicTest, SecondaryCameraFinishedEarlyEndsOnceAndTellsSo) {
    SceneObject* canvas = Object("Canvas");
    canvas->tag = SecondaryCamera::kMainCanvasTag;
    SceneObject* hud = engine->CreateObject("Hud", canvas);
    SceneObject* second = Object("SecondCamera");
    auto* show = second->AddComponent<SecondaryCamera>();
    int ends = 0;
    // The callback runs inside Finish(), so the check in it sees the state at the moment the end
    // is told.
    show->onFinished = [&] {
        ++ends;
        EXPECT_TRUE(hud->activeSelf()) << "the HUD is back before the end is told";
    };
    StepSeconds(2.f);
    ASSERT_FALSE(hud->activeSelf());
    show->Finish();
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    // A second Finish() must do nothing, and stepping to 7 s passes the regular six-second end,
    // which must not count as another one.
    show->Finish();
    StepSeconds(5.f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(hud->activeSelf());
}

TEST_F(CamWayPointCinematicTest, SecondaryCameraWithoutAHudStillEnds) {
    SceneObject* second = Object("SecondCamera");
    second->AddComponent<SecondaryCamera>();
    StepSeconds(6.1f);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(Log::Contains("No HUD under a canvas tagged MainCanvas"));
}

TEST_F(CamWayPointCinematicTest, ASignTurnsOnlyAboutItsUprightWhateverTheTargetsHeight) {
    // The 5 degree roll is there to be kept: turning towards the target may change the yaw but
    // neither add pitch nor reset the roll.
    SceneObject* sign = Object("Sign", {}, Quaternion::Euler(0.f, 0.f, 5.f));
    auto* look = sign->AddComponent<LookAtCameraAlways>();
    SceneObject* target = Object("Viewer", {10.f, 30.f, 10.f});
    look->textLookTargetTransform = target;
    Step();
    const Vector3 e = sign->transform().eulerAngles();
    EXPECT_NEAR(e.x, 0.f, 1e-3f);
    EXPECT_NEAR(e.z, 5.f, 1e-3f);
    // With the height ignored, an offset of 10 in x and 10 in z gives a yaw of 45 degrees; the
    // later offset of -10 in x alone gives 270.
    EXPECT_NEAR(e.y, 45.f, 1e-3f);
    target->transform().SetPosition({-10.f, -20.f, 0.f});
    Step();
    EXPECT_NEAR(sign->transform().eulerAngles().y, 270.f, 1e-3f);
    EXPECT_NEAR(sign->transform().eulerAngles().x, 0.f, 1e-3f);
}

class CamWayPointShotEndTest : public CameraFixture {
protected:
    void SetUp() override {
        PrefsManager::SetGameMode("challange"); // free drive has no level complete
        SceneObject* hudObject = Object("Hud");
        controls = Object("DriveControls");
        controls->SetActive(false);
        complete = Object("LevelComplete");
        complete->SetActive(false);
        // Both canvases are assigned while the batch is still open, within the scope that adds the
        // component.
        auto batch = engine->BatchActivation();
        hud = hudObject->AddComponent<UIManagerObject>();
        hud->driveControlsCanvas = controls;
        hud->levelCompleteMenu = complete;
    }
    // The statement panel freezes game time until the player continues.
    void Continue() {
        Step();
        hud->DisableObjectivePanel();
        // Switched off again so that a later check for active controls can be met by the shot's
        // end alone.
        controls->SetActive(false);
    }
    UIManagerObject* hud = nullptr;
    SceneObject* controls = nullptr;
    SceneObject* complete = nullptr;
};

TEST_F(CamWayPointShotEndTest, TheIntroShotsEndShowsTheHudAndHidesTheShot) {
    Continue();
    SceneObject* shot = Object("IntroCamera");
    auto* events = shot->AddComponent<CamAnimsOnStartEnd>();
    events->CameraAnimatinEnd();
    EXPECT_TRUE(controls->activeSelf());
    EXPECT_FALSE(shot->activeSelf());
}

TEST_F(CamWayPointShotEndTest, TheLevelCompleteShotsEndOpensThePanelHalfASecondLater) {
    Continue();
    SceneObject* shot = Object("EndCamera");
    shot->AddComponent<CamAnimsOnStartEnd>()->CameraAnimationOnLevelComplete();
    // The shot's object is inactive from here on, yet the panel still has to open, so the delay
    // must not depend on that object staying active.
    EXPECT_FALSE(shot->activeSelf());
    StepSeconds(0.4f);
    EXPECT_FALSE(complete->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(complete->activeSelf());
}

TEST_F(CamWayPointCinematicTest, ShotEndsWithoutAHudAreLoggedAndStillHideTheShot) {
    SceneObject* shot = Object("IntroCamera");
    shot->AddComponent<CamAnimsOnStartEnd>()->CameraAnimatinEnd();
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_TRUE(Log::Contains("Camera shot ended with no gameplay HUD to show"));
}

} // namespace
} // namespace tf::test
