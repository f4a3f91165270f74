/*
 * Runs the AdMob ads through static pointers to the current banner, interstitial and rewarded ad.
 * Start initialises the SDK, derives the banner's position and size and makes the first requests;
 * static calls then show or replace the ads, and SDK events return to the static Handle methods. A
 * request puts a new ad object in the pointer and attaches its listeners before loading.
 * Identifiers and banner settings must be set before Start, which uses them at once.
 */
#include "ads/AdMob_Qor.h"

#include "ads/CatchAdFailure.h"
#include "core/Data_Qor.h"
#include "mission/HudAdHooks.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/adsdk/MobileAds.h"
#include "platform/adsdk/RewardedAd.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/Screen.h"
#include "platform/ui/Toast.h"

namespace tf {

void AdMob_Qor::Start() {
    CatchAdFailure([&] {
        MobileAds::SetiOSAppPauseOnBackground(true);
        MobileAds::Initialize(appId);
        engine().DontDestroyOnLoad(gameObject());
        // RequestBanner reads only this derived pair, so both must be set before it runs. Changing
        // bannerPosition or bannerSize later does not affect further requests.
        adPosition = ToAdPosition(bannerPosition);
        adSize = DeriveAdSize(bannerSize);
        RequestBanner();
        RequestInterstitial();
        CreateAndLoadRewardedAd();
    });
    // The gameplay HUD's banner and every way out of the gameplay scene come here.
    HudAdHooks::requestBanner = [] { CatchAdFailure(&AdMob_Qor::RequestBanner); };
    // Neither hook captures this object, so they depend only on static state.
    HudAdHooks::destroyBanner = [] { CatchAdFailure(&AdMob_Qor::DestroyBanner); };
}

AdPosition AdMob_Qor::ToAdPosition(BannerPosition position) {
    switch (position) {
    case BannerPosition::Bottom: return AdPosition::Bottom;
    case BannerPosition::Top: return AdPosition::Top;
    case BannerPosition::TopLeft: return AdPosition::TopLeft;
    case BannerPosition::TopRight: return AdPosition::TopRight;
    case BannerPosition::BottomLeft: return AdPosition::BottomLeft;
    case BannerPosition::BottomRight: return AdPosition::BottomRight;
    case BannerPosition::Center: return AdPosition::Center;
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return AdPosition::Bottom;
}

AdSize AdMob_Qor::DeriveAdSize(BannerSize size) {
    switch (size) {
    case BannerSize::Banner: return AdSize::Banner;
    case BannerSize::SmartBanner: return AdSize::SmartBanner;
    case BannerSize::MediumRectangle: return AdSize::MediumRectangle;
    case BannerSize::IABBanner: return AdSize::IABBanner;
    case BannerSize::Leaderboard: return AdSize::Leaderboard;
    // Adaptive has no fixed size, so it leaves the switch for the width calculation below.
    case BannerSize::Adaptive: break;
    }
    // A safe area of zero or less gives no usable width, so the full screen width stands in.
    const int safeArea = MobileAds::SafeAreaWidth();
    const float width = static_cast<float>(safeArea > 0 ? safeArea : Screen::width());
    // Screen pixels become density-independent units, with the fraction cut off: 1080 pixels at a
    // scale of 2.625 give 411.
    const int adaptiveWidth = static_cast<int>(width / MobileAds::Utils::GetDeviceScale());
    Log::Info("requesting width: " + std::to_string(adaptiveWidth));
    return AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(adaptiveWidth);
}

// Built anew for each load, so a changed testDeviceId counts from the next request.
AdRequest AdMob_Qor::CreateAdRequest() { return AdRequest::Builder().AddTestDevice(testDeviceId).Build(); }

void AdMob_Qor::RequestBanner() {
    // The old view is destroyed explicitly, as overwriting the pointer only gives up this
    // reference to it.
    if (bannerView) bannerView->Destroy();
    bannerView = BannerView::Create(bannerID, adSize, adPosition);
    bannerView->OnAdLoaded.AddListener(&HandleAdLoaded);
    bannerView->OnAdFailedToLoad.AddListener(&HandleAdFailedToLoad);
    bannerView->OnAdOpening.AddListener(&HandleAdOpened);
    bannerView->OnAdClosed.AddListener(&HandleAdClosed);
    bannerView->OnAdLeavingApplication.AddListener(&HandleAdLeftApplication);
    // Loading comes last, so even an early result finds its listeners attached.
    bannerView->LoadAd(CreateAdRequest());
}

void AdMob_Qor::RequestInterstitial() {
    if (interstitial) interstitial->Destroy();
    interstitial = InterstitialAd::Create(interstitialID);
    interstitial->OnAdLoaded.AddListener(&HandleInterstitialLoaded);
    interstitial->OnAdFailedToLoad.AddListener(&HandleInterstitialFailedToLoad);
    interstitial->OnAdOpening.AddListener(&HandleInterstitialOpened);
    interstitial->OnAdClosed.AddListener(&HandleInterstitialClosed);
    interstitial->OnAdLeavingApplication.AddListener(&HandleInterstitialLeftApplication);
    interstitial->LoadAd(CreateAdRequest());
}

// The previous rewarded ad is released just by overwriting the pointer. No load-failure listener
// is attached; ShowRewardedAdmob asks again when it finds the ad not loaded.
void AdMob_Qor::CreateAndLoadRewardedAd() {
    rewardedAd = RewardedAd::Create(rewardedAdID);
    rewardedAd->OnUserEarnedReward.AddListener(&HandleUserEarnedReward);
    rewardedAd->OnAdClosed.AddListener(&HandleRewardedAdClosed);
    rewardedAd->LoadAd(CreateAdRequest());
}

// This check has a side effect: a false answer has already replaced the held ad, even one still
// loading, so it does not suit polling every frame.
bool AdMob_Qor::IsInterstitialReady() {
    if (interstitial && interstitial->IsLoaded()) return true;
    RequestInterstitial();
    return false;
}

void AdMob_Qor::ShowInterstitial() {
    if (interstitial) interstitial->Show();
    RequestInterstitial();
}

// Hiding keeps the view and its pointer, while DestroyBanner gives up both.
void AdMob_Qor::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void AdMob_Qor::DestroyBanner() {
    if (!bannerView) return;
    bannerView->Destroy();
    // With the pointer empty, a second call returns at once and the next RequestBanner has nothing
    // to destroy.
    bannerView.reset();
}

void AdMob_Qor::ShowRewardedAdmob() {
    if (rewardedAd && rewardedAd->IsLoaded()) {
        rewardedAd->Show();
        return;
    }
    // Nothing is shown on this path, and the new ad does not appear by itself once loaded; the
    // player has to ask again.
    CreateAndLoadRewardedAd();
    Log::Info("Rewarded ad is not ready yet");
}

void AdMob_Qor::HandleAdLoaded() { Log::Info("HandleAdLoaded event received."); }

void AdMob_Qor::HandleAdFailedToLoad(const AdFailedToLoadEventArgs& args) {
    Log::Info("HandleFailedToReceiveAd event received with message: " + args.Message);
}

void AdMob_Qor::HandleAdOpened() { Log::Info("HandleAdOpened event received"); }

void AdMob_Qor::HandleAdClosed() { Log::Info("HandleAdClosed event received"); }

void AdMob_Qor::HandleAdLeftApplication() { Log::Info("HandleAdLeftApplication event received"); }

void AdMob_Qor::HandleInterstitialLoaded() { Log::Info("HandleInterstitialLoaded event received."); }

// A failure is only logged. The next attempt comes from a later IsInterstitialReady or
// ShowInterstitial call, which avoids a tight retry loop while offline.
void AdMob_Qor::HandleInterstitialFailedToLoad(const AdFailedToLoadEventArgs& args) {
    Log::Info("HandleInterstitialFailedToLoad event received with message: " + args.Message);
}

void AdMob_Qor::HandleInterstitialOpened() { Log::Info("HandleInterstitialOpened event received"); }

void AdMob_Qor::HandleInterstitialClosed() {
    RequestInterstitial();
    Log::Info("HandleInterstitialClosed event received");
}

void AdMob_Qor::HandleInterstitialLeftApplication() { Log::Info("HandleInterstitialLeftApplication event received"); }

// The network's reward details are ignored; what the player gets is decided in
// Data_Qor::RewardedAdWatched. Loading the next ad is left to the close event, which also comes
// when the player quits early.
void AdMob_Qor::HandleUserEarnedReward(const Reward&) {
    Data_Qor::RewardedAdWatched();
    ui::Toast::Show("Reward hase added");
}

// A rewarded ad object can be shown only once, so closing it prepares a new one.
void AdMob_Qor::HandleRewardedAdClosed() { CreateAndLoadRewardedAd(); }

// These values repeat the initialisers in the header, so the two must be changed together.
void AdMob_Qor::ResetStatics() {
    bannerView.reset();
    interstitial.reset();
    rewardedAd.reset();
    appId.clear();
    bannerID.clear();
    interstitialID.clear();
    rewardedAdID.clear();
    testDeviceId.clear();
    bannerPosition = BannerPosition::Bottom;
    bannerSize = BannerSize::Banner;
    adPosition = AdPosition::Bottom;
    adSize = AdSize::Banner;
}

} // namespace tf
