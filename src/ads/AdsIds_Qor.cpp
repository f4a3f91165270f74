/*
 * Hands this object's ad identifiers and banner settings to the adapters' static fields and sets
 * the slot priorities. Everything happens in Awake, so the values are in place when
 * AdMob_Qor::Start reads them.
 */
#include "ads/AdsIds_Qor.h"

#include "ads/CatchAdFailure.h"
#include "ads/Lovin_Qor.h"
#include "ads/Native_AdsController.h"
#include "platform/adsdk/VideoAds.h"
#include "platform/net/Network.h"
#include "platform/store/RemoteConfig.h"

namespace tf {

void AdsIds_Qor::Awake() {
    LoadPriorities();
    AdMob_Qor::bannerPosition = bannerPosition;
    AdMob_Qor::bannerSize = bannerSize;
    AdMob_Qor::rewardedAdID = adMobRewarded;
    Native_AdsController::nativeAdsID = adMobNative;
    // The video network is initialised right here, while the other identifiers are only stored for
    // their adapters.
    CatchAdFailure([&] { VideoAds::Initialize(videoNetworkId, false); });
    AdMob_Qor::bannerID = adMobBanner;
    AdMob_Qor::interstitialID = adMobInterstitial;
    AdMob_Qor::appId = adAppId;
    Lovin_Qor::sdkKey = applovinSdkKey;
}

void AdsIds_Qor::LoadPriorities() {
    // When offline, the remote configuration is not consulted at all, so slots 0 to 4 get codes 0
    // to 4.
    if (!Network::IsReachable()) {
        AdPriority0 = 0;
        AdPriority1 = 1;
        AdPriority2 = 2;
        AdPriority3 = 3;
        AdPriority4 = 4;
        CB_Promotion = false;
        return;
    }
    AdPriority0 = RemoteConfig::GetInt("AdPriority0", 0);
    AdPriority1 = RemoteConfig::GetInt("AdPriority1", 1);
    AdPriority2 = RemoteConfig::GetInt("AdPriority2", 2);
    AdPriority3 = RemoteConfig::GetInt("AdPriority3", 3);
    AdPriority4 = RemoteConfig::GetInt("AdPriority4", 4);
    CB_Promotion = RemoteConfig::GetBool("CB_promotion", false);
}

// Unlike LoadPriorities, this also clears the request counter.
void AdsIds_Qor::ResetStatics() {
    AdPriority0 = 0;
    AdPriority1 = 1;
    AdPriority2 = 2;
    AdPriority3 = 3;
    AdPriority4 = 4;
    CB_Promotion = false;
    adsCount = 0;
}

} // namespace tf
