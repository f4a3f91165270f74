#pragma once
// AdsIds_Qor: the one place the ad networks' identifiers are set. When its object is created it loads the
// network priorities from the remote configuration and hands every identifier to the adapter that needs it,
// so it must be created no later than the adapters.
#include "ads/AdMob_Qor.h"
#include "platform/engine/Script.h"

#include <string>

namespace tf {

class AdsIds_Qor : public Script {
public:
    // Network codes of the priority slots: 0 and 1 AdMob, 2 the video network, 3 AppLovin, others none.
    static inline int AdPriority0 = 0;
    static inline int AdPriority1 = 1;
    static inline int AdPriority2 = 2;
    static inline int AdPriority3 = 3;
    static inline int AdPriority4 = 4;
    static inline bool CB_Promotion = false;
    // Placement requests of this run (main menu, selection, game end).
    static inline int adsCount = 0;

    BannerPosition bannerPosition = BannerPosition::Bottom;
    BannerSize bannerSize = BannerSize::Banner;
    std::string adAppId;
    std::string adMobBanner;
    std::string adMobInterstitial;
    std::string adMobRewarded;
    std::string adMobNative;
    std::string applovinSdkKey;
    std::string videoNetworkId;

    // Back to the launch state.
    static void ResetStatics();

protected:
    void Awake() override;

private:
    static void LoadPriorities();
};

} // namespace tf
