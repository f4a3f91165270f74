#pragma once
// Cache paths and pictures of the self cross-promotion catalog.
#include "crosspromo/CatalogUtils.h"

namespace tf::Vantor512::SelfCrossPromo {

inline constexpr CatalogFiles kSelfCrossPromoFiles{"Vantor512_SelfCrossPromo.json", "SelfCrossPromo_",
                                                   "SelfCrossPromo: "};

class SelfCrossPromoUtils : public CatalogUtils<kSelfCrossPromoFiles> {};

} // namespace tf::Vantor512::SelfCrossPromo
