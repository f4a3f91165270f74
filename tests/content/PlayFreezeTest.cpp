// Full-screen ads over play: the pause menu, and the fail panel, freeze the level before any ad shows, so an
// ad never runs the clock or moves the vehicle behind it.
#include "ads/AdsFixture.h"
#include "content/GameScenes.h"
#include "content/HudPrefabs.h"
#include "core/PrefsManager.h"
#include "mission/LevelManger.h"
#include "mission/TimeController.h"
#include "mission/UIManagerObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/PressButton.h"

namespace tf::test {
namespace {

class PlayFreeze : public AdsFixture {
protected:
    PlayFreeze() { content::RegisterGameScenes(engine->scenes()); }
    // Level 2 (no fly-by) started and driven for a second after its opening shot, with an interstitial ready on every
    // network.
    void Drive() {
        sdk().config.adMob.interstitial.fill = true;
        sdk().config.video.interstitial.fill = true;
        sdk().config.appLovin.interstitial.fill = true;
        StartServices();
        LetLoadsFinish();
        PrefsManager::SetCurrentLevel(2);
        PrefsManager::SetGameMode("challange");
        engine->LoadScene(2);
        Step(2);
        ASSERT_TRUE(ui::PressButton(*engine, content::HudButtons::kContinue));
        input().SetKey(KeyCode::UpArrow, true);
        StepSeconds(3.5f);
        ASSERT_FALSE(overlay().showing());
    }
    float Clock() const { return engine->FindObjectOfType<TimeController>()->timeToCompleteLevel; }
    Vector3 Vehicle() const { return LevelManger::instance->selectPlayer->transform().position(); }
};

TEST_F(PlayFreeze, PauseFreezesTheLevelAtThePressAndTheAdOverItRunsNothing) {
    Drive();
    ASSERT_TRUE(ui::PressButton(*engine, content::HudButtons::kPause));
    EXPECT_EQ(Time::timeScale(), 0.f) << "frozen at the press, before the placement asks for an ad";
    const float clock = Clock();
    const Vector3 at = Vehicle();
    Step(3);
    ASSERT_TRUE(overlay().showing()) << "the pause placement shows an ad";
    StepSeconds(sdk().config.videoSeconds + 1.f);
    EXPECT_FLOAT_EQ(Clock(), clock);
    EXPECT_LT(Vector3::Distance(Vehicle(), at), 0.01f);
    EXPECT_EQ(Time::timeScale(), 0.f);
}

TEST_F(PlayFreeze, TheFailPanelFreezesTheLevelBeforeItsAdShows) {
    Drive();
    UIManagerObject::instance->ShowLevelFailAfter(0.f, "Level Failed");
    Step();
    ASSERT_TRUE(UIManagerObject::instance->levelFailMenu->activeSelf());
    const float clock = Clock();
    const Vector3 at = Vehicle();
    Step(3);
    ASSERT_TRUE(overlay().showing());
    StepSeconds(sdk().config.videoSeconds + 1.f);
    EXPECT_FLOAT_EQ(Clock(), clock);
    EXPECT_LT(Vector3::Distance(Vehicle(), at), 0.01f);
}

} // namespace
} // namespace tf::test
