/*
 * Clears the flags that outlive the handler objects, so that handlers started afterwards may check
 * for updates again.
 */
#include "crosspromo/CrossPromoStatics.h"

#include "crosspromo/MoreAppsHandler.h"
#include "crosspromo/NativeAdsHandler.h"
#include "crosspromo/SelfCrossPromotionHandler.h"

namespace tf {

void ResetCrossPromoStatics() {
    MoreAppsHandler::_updatesChecked = false;
    NativeAdsHandler::_updatesChecked = false;
    SelfCrossPromotionHandler::_updatesChecked = false;
}

} // namespace tf
