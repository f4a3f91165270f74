#pragma once
// Test_AdsCaller: a test panel with one button per ad network call; it shows ads and pays nothing.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

class Native_AdsController;
enum class VideoAdResult;

class Test_AdsCaller : public Script {
public:
    Ref<Native_AdsController> native_AdsController;

    void NativeAdsCall();
    void BannerRequest();
    void ShowApplovineInterstitail();
    void ShowApplovinRewarded();
    void AdmobInterstial();
    void AdmobRewardedVideo();
    void ShowVideoNetworkAd();
    void ShowVideoNetworkRewardedAd();
    // Only logs how the video ended.
    static void HandleShowResult(VideoAdResult result);
};

} // namespace tf
