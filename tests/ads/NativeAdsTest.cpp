/*
 * Follows a native ad from request to display by switching the object that holds the controller on
 * and off. Activation hides the panel and starts a request; the loaded event stores the ad and
 * raises a flag, and the next frame fills the panel and shows it. Most tests let the simulated SDK
 * answer, which 1.1 seconds is enough for, while one passes an ad straight to the handler to see
 * the steps apart. Failures leave the panel hidden until the object is shown again.
 */
#include "AdsFixture.h"
#include "ads/Native_AdsController.h"
#include "platform/adsdk/AdEventArgs.h"
#include "platform/adsdk/UnifiedNativeAd.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"

namespace tf::test {
namespace {

class NativeAds : public AdsFixture {
protected:
    NativeAds() {
        Native_AdsController::nativeAdsID = "native";
        // The guard lasts to the end of the constructor, past the wiring of the fields. By then
        // the holder is inactive, so a test starts at FirstCall with no request made.
        auto batch = engine->BatchActivation();
        holder = engine->CreateObject("NativeAd");
        holder->SetActive(false);
        native = holder->AddComponent<Native_AdsController>();
        panel = holder->CreateChild("Panel");
        image = panel->CreateChild("Image")->AddComponent<ui::RawImage>();
        headline = panel->CreateChild("Headline")->AddComponent<ui::Text>();
        // The caption sits on a child of the button. The ad must be given this parent as its
        // call-to-action object, not the text, which the first test checks.
        SceneObject* action = panel->CreateChild("Action");
        action->AddComponent<ui::Button>();
        cta = action->CreateChild("Caption")->AddComponent<ui::Text>();
        choices = panel->CreateChild("Choices")->AddComponent<ui::RawImage>();
        body = panel->CreateChild("Body")->AddComponent<ui::Text>();
        native->nativePanel = panel;
        native->mainImage = image;
        native->headline = headline;
        native->text_btn = cta;
        native->adChoice = choices;
        native->mainBodyText = body;
    }
    // Activating the holder is what starts a request; the Step gives the controller one frame
    // after it.
    void Show() {
        holder->SetActive(true);
        Step();
    }
    void Hide() {
        holder->SetActive(false);
        Step();
    }

    SceneObject* holder = nullptr;
    SceneObject* panel = nullptr;
    Native_AdsController* native = nullptr;
    ui::RawImage *image = nullptr, *choices = nullptr;
    ui::Text *headline = nullptr, *cta = nullptr, *body = nullptr;
};

TEST_F(NativeAds, ShowingTheObjectHidesThePanelUntilAFreshAdFillsIt) {
    EXPECT_EQ(native->adStatus, AdStatus::FirstCall);
    Show();
    EXPECT_EQ(native->adStatus, AdStatus::Progress);
    EXPECT_FALSE(panel->activeSelf());
    StepSeconds(1.1f);
    EXPECT_EQ(native->adStatus, AdStatus::Loaded);
    // The flag is lowered again once the panel is filled, so the same ad is not filled in twice.
    EXPECT_FALSE(native->unifiedNativeAdLoaded);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(headline->text, "Tractor Farm Pro");
    EXPECT_EQ(cta->text, "Install");
    EXPECT_EQ(body->text, "Bigger fields, stronger tractors, new crops.");
    EXPECT_NE(image->texture, nullptr);
    EXPECT_NE(choices->texture, nullptr);
    EXPECT_EQ(native->newNativeAd->callToActionObject(), cta->transform().parent()->gameObject());
}

TEST_F(NativeAds, TheLoadedEventOnlyRecordsAndTheNextFrameFillsThePanel) {
    Show();
    // An ad made by hand, without pictures or an ad-choices texture, so filling the panel has to
    // cope with both missing.
    auto ad =
        std::make_shared<UnifiedNativeAd>("Headline", "Body", "Go", std::vector<std::shared_ptr<Texture2D>>{}, nullptr);
    native->HandleUnifiedNativeAdLoaded(UnifiedNativeAdEventArgs{ad});
    EXPECT_EQ(native->adStatus, AdStatus::Loaded);
    EXPECT_TRUE(native->unifiedNativeAdLoaded);
    EXPECT_EQ(native->nativeAd, ad);
    // The handler leaves the interface alone: the panel is still hidden and the headline empty
    // until a frame runs.
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(headline->text, "");
    Step();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(headline->text, "Headline");
    // Filling the panel moves the ad from nativeAd, where the event put it, to newNativeAd, the
    // one on display.
    EXPECT_EQ(native->newNativeAd, ad);
}

TEST_F(NativeAds, ShowingItAgainWhileARequestRunsStartsNoSecond) {
    Show();
    StepSeconds(0.5f);
    Hide();
    Show();
    EXPECT_EQ(native->adStatus, AdStatus::Progress);
    EXPECT_FALSE(panel->activeSelf());
    // Since the first show 0.5 + 0.6 = 1.1 seconds have passed, since the second about 0.6. Loaded
    // at this point means the first request was kept and not started over.
    StepSeconds(0.6f);
    EXPECT_EQ(native->adStatus, AdStatus::Loaded) << "the first request's ad, on its own time";
    Step();
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(NativeAds, EachAdIsDestroyedOnceWhenTheNextRequestStarts) {
    Show();
    StepSeconds(1.1f);
    const auto first = native->newNativeAd;
    ASSERT_NE(first, nullptr);
    Hide();
    Show();
    // The old ad is destroyed as the new request starts, before its successor has arrived.
    EXPECT_EQ(first->destroyCount(), 1);
    StepSeconds(1.1f);
    EXPECT_NE(native->newNativeAd, first);
    EXPECT_EQ(first->destroyCount(), 1) << "not again when the new ad replaces it on display";
}

TEST_F(NativeAds, AnAdWithoutPicturesLeavesTheImageAsItWas) {
    sdk().config.nativeImages = 0;
    // A known texture in place beforehand shows that the fill skips the image instead of clearing
    // it.
    auto before = std::make_shared<Texture2D>(4, 4);
    image->texture = before;
    Show();
    StepSeconds(1.1f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(image->texture, before);
}

TEST_F(NativeAds, AFailedLoadKeepsThePanelHiddenUntilTheObjectIsShownAgain) {
    sdk().config.adMob.native.fill = false;
    Show();
    StepSeconds(1.1f);
    EXPECT_EQ(native->adStatus, AdStatus::Failed);
    EXPECT_FALSE(panel->activeSelf());
    // Long enough for another load to finish, had the controller asked for one on its own.
    StepSeconds(3.f);
    EXPECT_EQ(native->adStatus, AdStatus::Failed) << "no retry";
    sdk().config.adMob.native.fill = true;
    Hide();
    Show();
    EXPECT_EQ(native->adStatus, AdStatus::Progress);
    StepSeconds(1.1f);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(NativeAds, AFailureWhileShowingIsLoggedAsInformation) {
    sdk().config.adMob.error = "AdMob SDK unavailable";
    Show();
    ASSERT_TRUE(Log::Contains("AdMob SDK unavailable"));
    // The failure has to be the newest line in the log, and at information level even though it
    // reports an error.
    EXPECT_EQ(Log::Lines().back().level, LogLevel::Info);
    EXPECT_FALSE(panel->activeSelf());
}

} // namespace
} // namespace tf::test
