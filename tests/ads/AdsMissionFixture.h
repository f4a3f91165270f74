#pragma once
// The mission fixture's gameplay scene with the real ad services behind the HUD's banner hooks and the
// double-coins button on its level complete panel.
#include "ads/AdMob_Qor.h"
#include "content/AdPrefabs.h"
#include "content/AdsConfig.h"
#include "mission/MissionFixture.h"
#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/HouseAdOverlay.h"

namespace tf::test {

class AdsMissionFixture : public MissionFixture {
protected:
    AdsMissionFixture() {
        engine->scenes().Register(kGameplayScene, "gameplay", [this](Engine& e) {
            BuildGameplay(e);
            content::MakeDoubleCoinsButton(g.levelCompleteMenu, {0.f, 0.f, 200.f, 60.f});
        });
    }
    // The ad services after their first frame: the adapters have taken over the HUD's hooks.
    void StartAds(bool rewardedVideos = true) {
        AdSdk& sdk = AdSdk::Of(*engine);
        sdk.config.video.rewarded.fill = rewardedVideos;
        sdk.config.appLovin.rewarded.fill = rewardedVideos;
        content::MakeAdServices(*engine, content::AdsConfig{});
        Step();
        AdMob_Qor::DestroyBanner(); // the one asked for at start-up
        LetLoadsFinish();
    }
    void LetLoadsFinish() { StepSeconds(1.1f); }
    HouseAdOverlay& overlay() { return AdSdk::Of(*engine).overlay(); }
    void CompleteLevel(int level) {
        StartGameplay(level);
        Continue();
        g.hud->ShowLevelCompleteAfter(0.f);
        Step();
        ASSERT_TRUE(g.levelCompleteMenu->activeSelf());
    }
};

} // namespace tf::test
