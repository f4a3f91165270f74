#pragma once
// Cache paths and pictures of the more-apps catalog.
#include "crosspromo/CatalogUtils.h"

namespace tf::Vantor512::MoreAppsPage {

inline constexpr CatalogFiles kMoreAppsFiles{"Vantor512_MoreApps.json", "MoreAppIcon_", "MoreAppsPage: "};

class Utils : public CatalogUtils<kMoreAppsFiles> {};

} // namespace tf::Vantor512::MoreAppsPage
