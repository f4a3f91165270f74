/*
 * Binds the shared promo behaviour to the native-ads cache names and to this class's own flag for
 * update checks.
 */
#include "crosspromo/NativeAdsHandler.h"

#include "crosspromo/NativeAdsUtils.h"

namespace tf {

NativeAdsHandler::NativeAdsHandler() : PromoHandler(Vantor512::SelfCrossPromo::kNativeAdsFiles, _updatesChecked) {}

std::optional<PromoHandler::CrossPromoDescriptor> NativeAdsHandler::parseResponse(std::string_view json) {
    return Parse(json, Vantor512::SelfCrossPromo::kNativeAdsFiles);
}

} // namespace tf
