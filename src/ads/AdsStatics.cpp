/*
 * Returns the advertising scripts' static state to launch values, through a class's own
 * ResetStatics where it is called and field by field for the rest.
 */
#include "ads/AdsStatics.h"

#include "ads/AdMob_Qor.h"
#include "ads/AdsIds_Qor.h"
#include "ads/CheckInternetConnectivity_SMS.h"
#include "ads/CheckInternetPing_Qor.h"
#include "ads/Lovin_Qor.h"
#include "ads/Native_AdsController.h"
#include "ads/RewardedAdsController.h"

namespace tf {

void ResetAdsStatics() {
    AdMob_Qor::ResetStatics();
    AdsIds_Qor::ResetStatics();
    Lovin_Qor::sdkKey.clear();
    Native_AdsController::nativeAdsID.clear();
    RewardedAdsController::Instance.reset();
    CheckInternetPing_Qor::_instance.reset();
    CheckInternetConnectivity_SMS::_instance.reset();
}

} // namespace tf
