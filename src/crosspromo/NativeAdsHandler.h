#pragma once
// A promo styled like a native ad: one randomly chosen app of its catalog, with a play button to its store page.
#include "crosspromo/PromoHandler.h"

namespace tf {

class NativeAdsHandler : public PromoHandler {
public:
    // A descriptor download has been started in this run.
    static inline bool _updatesChecked = false;

    Ref<SceneObject> closeButton;

    NativeAdsHandler();

    static std::optional<CrossPromoDescriptor> parseResponse(std::string_view json);
    Routine updateNativeAds(std::string responseJson) { return acceptDescriptor(std::move(responseJson)); }

protected:
    SceneObject* closeControl() const override { return closeButton.get(); }
};

} // namespace tf
