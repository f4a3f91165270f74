#pragma once
// Cache paths and pictures of the native-ad styled promo's catalog.
#include "crosspromo/CatalogUtils.h"

namespace tf::Vantor512::SelfCrossPromo {

inline constexpr CatalogFiles kNativeAdsFiles{"Vantor512_NativeAds.json", "NativeAds_", "NativeAds: "};

class NativeAdsUtils : public CatalogUtils<kNativeAdsFiles> {};

} // namespace tf::Vantor512::SelfCrossPromo
