#pragma once
// Prefabs of the cross-promotion screens: the more-apps button and page, and the two single-app promos.
#include "content/CrossPromoConfig.h"
#include "platform/ui/Rect.h"

namespace tf {
class MoreAppsHandler;
class NativeAdsHandler;
class SceneObject;
class SelfCrossPromotionHandler;
} // namespace tf

namespace tf::content {

// Under parent (a canvas): an object "MoreApps" holding the handler, its built-in entries and the list;
// its children are the button "MoreAppsBtn" at buttonRect, hidden until the list has entries, and the
// page "MoreAppsPage" (hidden) that the button opens, with the list "Content" and a "CloseBtn".
MoreAppsHandler* BuildMoreAppsPage(SceneObject* parent, const CrossPromoConfig& config, const ui::Rect& buttonRect);

// Under parent, a promo at rect: "PromoImage" (the icon, pressed to open the store page: `PlayBtn`) and
// the close control "CloseButton", both hidden until a promo is shown; closing hides the whole promo.
NativeAdsHandler* BuildNativeAdsPanel(SceneObject* parent, const CrossPromoConfig& config, const ui::Rect& rect);

// The same promo with the close control "CloseBtn" a frame holding "Close" and the `OkBtn` "OkBtn".
SelfCrossPromotionHandler* BuildSelfCrossPromoPanel(SceneObject* parent, const CrossPromoConfig& config,
                                                    const ui::Rect& rect);

} // namespace tf::content
