#pragma once
// AdMob_Qor: the game's face of the AdMob network: one banner, one interstitial and one rewarded ad, each
// kept loaded in the background and asked for again after use. Everything but the start-up is static.
#include "platform/adsdk/AdPosition.h"
#include "platform/adsdk/AdSize.h"
#include "platform/engine/Script.h"

#include <memory>
#include <string>

namespace tf {

class AdRequest;
class BannerView;
class InterstitialAd;
class RewardedAd;
struct AdErrorEventArgs;
struct AdFailedToLoadEventArgs;
struct Reward;

// Where the banner sits; mapped onto the network's positions by name.
enum class BannerPosition {
    Bottom = 0,
    Top = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};
// The banner's size; Adaptive is the anchored adaptive size of the screen's width.
enum class BannerSize {
    Banner = 0,
    SmartBanner = 1,
    MediumRectangle = 2,
    IABBanner = 3,
    Leaderboard = 4,
    Adaptive = 5
};

// Its object carries the start-up (first frame) and survives scene loads; the scenes carry one.
class AdMob_Qor : public Script {
public:
    static inline std::shared_ptr<BannerView> bannerView;
    static inline std::shared_ptr<InterstitialAd> interstitial;
    static inline std::shared_ptr<RewardedAd> rewardedAd;
    // Handed over by AdsIds_Qor.
    static inline std::string appId;
    static inline std::string bannerID;
    static inline std::string interstitialID;
    static inline std::string rewardedAdID;
    static inline BannerPosition bannerPosition = BannerPosition::Bottom;
    static inline BannerSize bannerSize = BannerSize::Banner;
    // The device whose requests get test ads (configuration).
    static inline std::string testDeviceId;
    // Derived at start-up.
    static inline AdPosition adPosition = AdPosition::Bottom;
    static inline AdSize adSize = AdSize::Banner;

    static AdPosition ToAdPosition(BannerPosition position);

    static void RequestBanner();
    static void RequestInterstitial();
    static void CreateAndLoadRewardedAd();
    static AdRequest CreateAdRequest();
    // True when the interstitial is loaded; otherwise asks for a new one and answers false.
    static bool IsInterstitialReady();
    // Shows the interstitial, then asks for the next one.
    static void ShowInterstitial();
    static void HideBanner();
    static void DestroyBanner();
    // Shows the rewarded ad when loaded, else asks for one.
    static void ShowRewardedAdmob();

    static void HandleAdLoaded();
    static void HandleAdFailedToLoad(const AdFailedToLoadEventArgs& args);
    static void HandleAdOpened();
    static void HandleAdClosed();
    static void HandleAdLeftApplication();
    static void HandleInterstitialLoaded();
    static void HandleInterstitialFailedToLoad(const AdFailedToLoadEventArgs& args);
    static void HandleInterstitialOpened();
    static void HandleInterstitialClosed();
    static void HandleInterstitialLeftApplication();
    static void HandleUserEarnedReward(const Reward& reward);
    static void HandleRewardedAdClosed();

    // Back to the launch state.
    static void ResetStatics();

protected:
    void Start() override;

private:
    static AdSize DeriveAdSize(BannerSize size);
};

} // namespace tf
